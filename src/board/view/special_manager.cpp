/*
 * Hands out tile, seat and elevator views from pools and keeps the map from grid position to seat.
 * LoadLevel must come first, as it sets the parents and the host and empties the map. The create
 * calls then find or make the seat for a model cell, take a view from its pool, or build one if
 * none is idle, and set it up from the model data. Collecting goes the other way, through Recycle
 * and then Park, which hides the view and returns it to its pool; ClearAll does this for the whole
 * board.
 */
#include "board/view/special_manager.h"

#include "board/view/card.h"
#include "board/view/card_layout.h"
#include "board/view/card_seat.h"
#include "board/view/card_template.h"
#include "board/view/elevator.h"
#include "board/view/fishpond.h"
#include "engine/scene/build_scope.h"
#include "engine/scene/scene.h"

namespace {
Ref<SpecialManager> g_Instance;
}

SpecialManager& SpecialManager::Instance() {
  if (g_Instance) return *g_Instance;
  Node& node = Scene::Get().PersistentRoot().AddChild("SpecialManager");
  node.SetPersistent(true);
  SpecialManager& manager = node.Add<SpecialManager>();
  g_Instance = Ref<SpecialManager>(manager);
  manager.OnCreate();
  return manager;
}

bool SpecialManager::HasInstance() { return static_cast<bool>(g_Instance); }

// Pools are filled once and live as long as the app.
void SpecialManager::OnCreate() {
  // With seats or cards already parked there is nothing to fill; without this check a second call
  // would double the pools.
  if (!m_CardSeatPool.empty() || !m_CardPool.empty()) return;
  for (int i = 0; i < CardSeatInitCount; ++i) Park(card_layout::BuildSeat(GetNode()).GetNode());
  for (int i = 0; i < ElevatorInitCount; ++i) Park(card_layout::BuildElevator(GetNode()).GetNode());
  // The template row sets how many cards of its kind are made ahead; a kind with a count of zero
  // is built on demand in TakeCard.
  for (const CardTemplate& row : CardTemplate::GetCardTemplateDic())
    for (int i = 0; i < row.m_InitCount; ++i)
      Park(card_layout::BuildCard(GetNode(), row.m_SpecialType).GetNode());
}

// Finds the right pool by the component on the node. A node with none of the three is only moved
// here and hidden.
void SpecialManager::Park(Node& node) {
  node.SetParent(&GetNode(), false);
  node.SetActive(false);
  if (auto* seat = node.Get<CardSeat>()) {
    // The search keeps a view from being parked twice. It could then be taken twice, and two grid
    // positions would share one view.
    for (auto& r : m_CardSeatPool)
      if (r.TryGet() == seat) return;
    m_CardSeatPool.push_back(Ref<CardSeat>(*seat));
  } else if (auto* elevator = node.Get<Elevator>()) {
    for (auto& r : m_ElevatorPool)
      if (r.TryGet() == elevator) return;
    m_ElevatorPool.push_back(Ref<Elevator>(*elevator));
  } else if (auto* card = node.Get<Card>()) {
    // CollectCard calls Recycle before this, so Recycle must leave m_SpecialType as it was or the
    // card lands in the wrong pool.
    auto& pool = m_CardPool[card->m_SpecialType];
    for (auto& r : pool)
      if (r.TryGet() == card) return;
    pool.push_back(Ref<Card>(*card));
  }
}

template <class T>
static T* TakeLive(std::vector<Ref<T>>& pool) {
  // Works from the back, so the view parked last goes out first, and drops refs whose view is
  // gone. With a live A and a dead ref behind it, the dead one is popped, then A is returned.
  while (!pool.empty()) {
    Ref<T> r = pool.back();
    pool.pop_back();
    if (r) return r.Get();
  }
  return nullptr;
}

// A pooled view may still have the transform of its last use, so it is reset to sit unscaled and
// unturned at the new parent's origin.
static void Ready(Node& node, Node& parent) {
  node.SetParent(&parent, false);
  node.localPosition = glm::vec3(0.f);
  node.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  node.localScale = glm::vec3(1.f);
  node.SetActive(true);
}

Card& SpecialManager::TakeCard(SpecialType type, Node& parent) {
  Card* card = TakeLive(m_CardPool[type]);
  if (!card) card = &card_layout::BuildCard(parent, type);
  Ready(card->GetNode(), parent);
  return *card;
}

CardSeat& SpecialManager::TakeSeat(Node& parent) {
  CardSeat* seat = TakeLive(m_CardSeatPool);
  if (!seat) seat = &card_layout::BuildSeat(parent);
  Ready(seat->GetNode(), parent);
  return *seat;
}

Elevator& SpecialManager::TakeElevator(Node& parent) {
  Elevator* elevator = TakeLive(m_ElevatorPool);
  if (!elevator) elevator = &card_layout::BuildElevator(parent);
  Ready(elevator->GetNode(), parent);
  return *elevator;
}

// Uses find because indexing would add an entry for an unknown kind, which a const method can't
// do.
size_t SpecialManager::IdleCards(SpecialType type) const {
  auto it = m_CardPool.find(type);
  return it == m_CardPool.end() ? 0 : it->second.size();
}

bool SpecialManager::CheckIsCovered(const RangeMap& cardRange, Vector3Int pos) const {
  return cover::CheckIsCovered(cardRange, pos);
}
RangeMap SpecialManager::GetAllCellRange(const CellMap& cellDic) const {
  return cover::GetAllCellRange(cellDic);
}
void SpecialManager::InitAllCellCoverData(const CellMap& cellDic, std::vector<Vector3Int>& showPosList,
                                          std::vector<Vector3Int>& topPosList) const {
  cover::InitAllCellCoverData(cellDic, showPosList, topPosList);
}
void SpecialManager::InitCellCoverData(const CellMap& cellDic, CellData& cell,
                                       std::vector<Vector3Int>* showPosList,
                                       std::vector<Vector3Int>* topPosList) const {
  cover::InitCellCoverData(cellDic, cell, showPosList, topPosList);
}

// The old seats are dropped from the map without being parked, so ClearAll has to run first if
// they are to be used again.
void SpecialManager::LoadLevel(Node& seatParent, Node& aniParent, std::weak_ptr<BoardHost> host) {
  m_Host = std::move(host);
  m_SeatParent = Ref<Node>(seatParent);
  m_CardAniParent = Ref<Node>(aniParent);
  m_CardSeatDic.Clear();
}

// Null both for a position with no seat and for a seat whose view is gone.
CardSeat* SpecialManager::GetSeat(Vector3Int pos) const {
  const Ref<CardSeat>* seat = m_CardSeatDic.Find(pos);
  return seat ? seat->TryGet() : nullptr;
}

CardSeat& SpecialManager::CreateSeat(Vector3Int pos, Vector3Int size) {
  // A position has one seat. If it exists, size is ignored and the seat keeps the one it was made
  // with.
  if (CardSeat* seat = GetSeat(pos)) return *seat;
  CardSeat& seat = TakeSeat(m_SeatParent ? *m_SeatParent : GetNode());
  seat.Init(pos, size);
  m_CardSeatDic.Set(pos, Ref<CardSeat>(seat));
  return seat;
}

Card& SpecialManager::CreateCard(CardData& cardData) {
  CardSeat& seat = GetCardSeat(cardData);
  Card& card = TakeCard(cardData.GetSpecialType(), *seat.GetCardParent());
  // SetCard hands back the card it displaced, if any, which must be collected here or it would
  // never return to its pool.
  if (Card* previous = seat.SetCard(card)) CollectCard(previous);
  card.m_Host = m_Host;
  card.Init(cardData);
  return card;
}

// Unlike CreateCard, this adds to the cards already in the seat and collects nothing.
Card& SpecialManager::CreateRepeatPosCard(CardData& cardData, bool isRepeat, bool isFirst) {
  CardSeat& seat = GetCardSeat(cardData);
  Card& card = TakeCard(cardData.GetSpecialType(), *seat.GetCardParent());
  seat.AddCard(card, isRepeat, isFirst);
  card.m_Host = m_Host;
  card.Init(cardData);
  return card;
}

void SpecialManager::RepeatCard(Card& card) {
  if (!card.m_CardData) return;
  CardSeat* seat = GetSeat(card.m_CardData->Pos());
  if (!seat || !seat->Contains(card, true)) return;
  if (Card* out = seat->ChangeSit(card)) CollectCard(out);
}

// Takes the card out of its seat, then either pools it or moves it under the animation parent.
// There it is outside the seat map, so ClearAll won't reach it and CollectCard must be called for
// it.
void SpecialManager::FindCard(Card* card, bool isRecycle) {
  if (!card || !card->m_CardData) return;
  if (CardSeat* seat = GetSeat(card->m_CardData->Pos())) seat->RemoveCard(*card);
  if (isRecycle) {
    CollectCard(card);
    return;
  }
  if (!m_CardAniParent) return;
  card->GetNode().SetParent(m_CardAniParent.Get(), true);
  if (card->m_SpecialType == SpecialType::Fishpond) card->GetNode().SetAsFirstSibling();
}

void SpecialManager::CollectCard(Card* card) {
  if (!card || !card->IsAlive()) return;
  card->Recycle();
  Park(card->GetNode());
}

Elevator& SpecialManager::CreateElevator(ElevatorData& data) {
  CardSeat& seat = GetCardSeat(data);
  Elevator& elevator = TakeElevator(seat.GetNode());
  seat.SetElevator(elevator);
  elevator.Init(data);
  return elevator;
}

// Only frees the seat; the view still has to be passed to CollectElevator, since the sweep over
// the seats no longer meets it.
void SpecialManager::FindElevator(Elevator* elevator) {
  if (!elevator || !elevator->m_Data) return;
  if (CardSeat* seat = GetSeat(elevator->m_Data->Pos())) seat->RemoveElevator();
}

void SpecialManager::CollectElevator(Elevator* elevator) {
  if (!elevator || !elevator->IsAlive()) return;
  elevator->Recycle();
  Park(elevator->GetNode());
}

void SpecialManager::CollectElevator() {
  for (auto& slot : m_CardSeatDic) {
    CardSeat* seat = slot.value.TryGet();
    if (!seat || !seat->m_Elevator) continue;
    // Read before the seat lets go of it, as the seat is the only way to the view here.
    Elevator* elevator = seat->m_Elevator.TryGet();
    seat->RemoveElevator();
    CollectElevator(elevator);
  }
}

Elevator* SpecialManager::GetElevator(Vector3Int pos) const {
  CardSeat* seat = GetSeat(pos);
  return seat ? seat->m_Elevator.TryGet() : nullptr;
}

// Expects the model to have moved already: the list names the seats to empty, and each card's data
// gives its new position. Cards are all lifted before any is set down, since one may go where
// another still stands. If A goes from (0,0,1) to (2,0,1) and B from there to (4,0,1), seating A
// first would mix it with B.
void SpecialManager::UpdateElevatorCardList(const std::vector<Vector3Int>& updatePosList) {
  struct Carried {
    Ref<Card> card;
    std::vector<Ref<Card>> listed;
  };
  std::vector<Carried> moved;
  for (Vector3Int pos : updatePosList) {
    CardSeat* seat = GetSeat(pos);
    if (!seat || !seat->Visible()) continue;
    Card& card = *seat->Visible();
    moved.push_back({Ref<Card>(card), seat->RemoveCardList()});
    seat->RemoveCard(card);
  }
  for (Carried& c : moved) {
    Card* card = c.card.TryGet();
    if (!card || !card->m_CardData) continue;
    CardSeat& seat = GetCardSeat(*card->m_CardData);
    seat.MoveCardData(*card, c.listed);
  }
}

void SpecialManager::ElevatorCardSit(const std::vector<Vector3Int>& posList, float aniTime) {
  for (Vector3Int pos : posList)
    if (CardSeat* seat = GetSeat(pos)) seat->CardSit(aniTime);
}

void SpecialManager::ClearAll() {
  if (m_CardSeatDic.Empty()) return;
  // Elevator and cards hang below the seat, so they are collected before it is parked. The map is
  // emptied only after the walk over it.
  for (auto& slot : m_CardSeatDic) {
    CardSeat* seat = slot.value.TryGet();
    if (!seat) continue;
    if (Elevator* elevator = seat->m_Elevator.TryGet()) CollectElevator(elevator);
    for (auto& card : seat->Clear()) CollectCard(card.TryGet());
    seat->Recycle();
    Park(seat->GetNode());
  }
  m_CardSeatDic.Clear();
}
