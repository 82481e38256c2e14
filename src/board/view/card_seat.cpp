/*
 * Keeps the stack of tiles on one board position: m_Card is the tile on top, and m_CardList holds
 * those below it, with the next to come up at the back. Removing the top promotes the back of the
 * list. Some methods change only these references, while those that go through SitIn also place
 * the view under the seat's node.
 */
#include "board/view/card_seat.h"

#include <algorithm>
#include <string>

#include "board/view/card.h"
#include "board/view/card_constant.h"
#include "board/view/elevator.h"

// Resets every reference and the whole transform, so a seat used before keeps nothing from its
// last position.
void CardSeat::Init(Vector3Int pos, Vector3Int size) {
  m_Pos = pos;
  m_Size = size;
  m_Card = {};
  m_Elevator = {};
  m_CardList.clear();
  Node& rect = GetNode();
  rect.localScale = glm::vec3(1.f);
  rect.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  rect.localPosition = CardConstant::GetCardPos(pos);
  rect.SetSize(CardConstant::GetCardSize(size));
  rect.SetName("Seat_" + std::to_string(pos.x) + "_" + std::to_string(pos.y) + "_" + std::to_string(pos.z));
}

void CardSeat::SitIn(Card& card, bool first, bool keepPos) {
  Node& parent = m_CardParent ? *m_CardParent : GetNode();
  card.SitUp(parent, first, keepPos);
}

Card* CardSeat::SetCard(Card& card) {
  Card* previous = m_Card.TryGet();
  m_Card = Ref<Card>(card);
  SitIn(card, false, false);
  // Returns the displaced tile, or null when the seat was empty or already had this one; the list
  // is untouched.
  return previous == &card ? nullptr : previous;
}

// With [A, B] under C, adding D gives [A, B, C] under D if isRepeat, [D, A, B] under C if only
// isFirst, and [A, B, D] under C otherwise.
void CardSeat::AddCard(Card& card, bool isRepeat, bool isFirst) {
  if (!m_Card) {
    m_Card = Ref<Card>(card);
  } else if (isRepeat) {
    m_CardList.push_back(m_Card);
    m_Card = Ref<Card>(card);
  } else if (isFirst) {
    m_CardList.insert(m_CardList.begin(), Ref<Card>(card));
    SitIn(card, true, false);
    return;
  } else {
    m_CardList.push_back(Ref<Card>(card));
  }
  SitIn(card, false, false);
}

// Changes references only; CardSit does the seating. [A] under B, receiving list [X] and card Y,
// becomes [A, X, B] under Y.
void CardSeat::MoveCardData(Card& card, const std::vector<Ref<Card>>& list) {
  m_CardList.insert(m_CardList.end(), list.begin(), list.end());
  if (m_Card) m_CardList.push_back(m_Card);
  m_Card = Ref<Card>(card);
}

Card* CardSeat::CardSit(float aniTime) {
  // Tiles are seated from the bottom up with keepPos set, and then each is given its elevator
  // move.
  for (auto& listed : m_CardList)
    if (Card* c = listed.TryGet()) SitIn(*c, false, true), c->ElevatorMove(aniTime);
  if (Card* c = m_Card.TryGet()) SitIn(*c, false, true), c->ElevatorMove(aniTime);
  return m_Card.TryGet();
}

// Either way the returned tile, which may be null, is no longer held by the seat. If card is
// already on top, that is the tile popped from the back of the list; otherwise it is the old top
// that card replaces.
Card* CardSeat::ChangeSit(Card& card) {
  if (m_Card.TryGet() == &card) {
    if (m_CardList.empty()) return nullptr;
    Card* last = m_CardList.back().TryGet();
    m_CardList.pop_back();
    return last;
  }
  auto it = std::find_if(m_CardList.begin(), m_CardList.end(), [&](auto& r) { return r.TryGet() == &card; });
  if (it != m_CardList.end()) m_CardList.erase(it);
  Card* previous = m_Card.TryGet();
  m_Card = Ref<Card>(card);
  return previous;
}

std::vector<Ref<Card>> CardSeat::RemoveCardList() {
  std::vector<Ref<Card>> copy = std::move(m_CardList);
  // A moved-from vector has no guaranteed contents, so it is cleared explicitly.
  m_CardList.clear();
  return copy;
}

bool CardSeat::RemoveCard(Card& card) {
  if (m_Card.TryGet() == &card) {
    m_Card = {};
    if (!m_CardList.empty()) m_Card = m_CardList.back(), m_CardList.pop_back();
  } else {
    std::erase_if(m_CardList, [&](auto& r) { return r.TryGet() == &card; });
  }
  // True tells the caller that no tile is left on top, after any promotion.
  return !m_Card;
}

bool CardSeat::Contains(const Card& card, bool checkSit) const {
  for (auto& r : m_CardList)
    if (r.TryGet() == &card) return true;
  return checkSit && m_Card.TryGet() == &card;
}

std::vector<Ref<Card>> CardSeat::Clear() {
  std::vector<Ref<Card>> all = RemoveCardList();
  if (m_Card) all.push_back(m_Card);
  m_Card = {};
  return all;
}

void CardSeat::SetElevator(Elevator& elevator) {
  m_Elevator = Ref<Elevator>(elevator);
  elevator.SitUp(GetNode());
}

void CardSeat::Recycle() {
  m_Card = {};
  m_Elevator = {};
  m_CardList.clear();
}
