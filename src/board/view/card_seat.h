#pragma once
// The slot at one grid position of the board: the visible tile view, further
// views stacked at the same place and the elevator standing there. The view
// registry owns the seats (pooled) and drives them.
#include <vector>

#include "board/model/grid.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class Card;
class Elevator;

class CardSeat : public Component {
 public:
  Ref<Node> m_CardParent;
  Vector3Int m_Pos{0};
  Vector3Int m_Size{1};
  Ref<Card> m_Card;
  Ref<Elevator> m_Elevator;
  std::vector<Ref<Card>> m_CardList;

  void Init(Vector3Int pos, Vector3Int size);
  Card* SetCard(Card& card);
  void AddCard(Card& card, bool isRepeat, bool isFirst);
  void MoveCardData(Card& card, const std::vector<Ref<Card>>& list);
  Card* CardSit(float aniTime);
  Card* ChangeSit(Card& card);
  std::vector<Ref<Card>> RemoveCardList();
  bool RemoveCard(Card& card);
  bool Contains(const Card& card, bool checkSit) const;
  std::vector<Ref<Card>> Clear();
  void SetElevator(Elevator& elevator);
  void RemoveElevator() { m_Elevator = {}; }
  void Recycle();
  int GetSiblingIndex() const { return GetNode().SiblingIndex(); }
  Node* GetCardParent() const { return m_CardParent.TryGet(); }
  Card* Visible() const { return m_Card.TryGet(); }

 private:
  void SitIn(Card& card, bool first, bool keepPos);
};
