#pragma once
// Lays out a given list of ready-made items of varying sizes one after
// another on a scroll view, hides those outside the viewport and wires
// their buttons to one click callback. It does not pool: showing a new list
// destroys the items of the previous one. The shop owns one.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"

enum class CircularItemType { CoinShopItem, CollectionBarItem };

class CircularItemsScrollRect : public Component {
 public:
  using ItemCallback = std::function<void(Node& obj, int index)>;
  struct CellInfo {
    glm::vec3 pos{0.f};
    Ref<Node> itemObj;
    int Index = 0;
    float Hight = 0.f;
    float Width = 0.f;
  };

  float m_Spacing = 0.f;
  int m_Row = 1;
  float Top = 0.f;
  float Bottom = 0.f;
  int m_Direction = 1;  // 1 vertical, otherwise horizontal
  CircularItemType ItemType = CircularItemType::CoinShopItem;
  // Only measured: its size sets the range margins.
  Ref<Node> m_CellGameObject;

  void Init(ItemCallback callback);
  virtual void ShowList(const std::vector<Node*>& items, int index = 0);
  void TweenMoveToPos(int index, float delayTime);

  virtual glm::vec3 CulCellPosition(Node& item, int i, float& run) const;
  virtual glm::vec2 CulContentPosition(int k) const;
  virtual bool IsOutRange(float p) const;
  const std::vector<CellInfo>& Cells() const { return m_CellInfos; }
  Node* Content() const { return m_Content.Get(); }

 protected:
  virtual void ScrollRectListener(glm::vec2 value);
  void UpdateCheck();

 private:
  void Wire(Node& item, int i);
  Routine MoveTo(glm::vec2 target, float delayTime);
  bool Vertical() const { return m_Direction == 1; }
  glm::vec2 ViewSize() const;

  bool m_isInited = false;
  Ref<ScrollRect> m_ScrollRect;
  Ref<Node> m_Content;
  float m_CellObjectWidth = 0.f, m_CellObjectHeight = 0.f;
  std::vector<CellInfo> m_CellInfos;
  bool m_IsInited = false;
  ItemCallback ItemCallBacks;
  RoutineHandle m_Move;
};
