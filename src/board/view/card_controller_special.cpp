// Goal tiles that leave by themselves (puffer, multilayer, pond and pond
// fish) and the elevator views kept in step with the model.
#include "board/view/board_host.h"
#include "board/view/card.h"
#include "board/view/card_controller.h"
#include "board/view/elevator.h"
#include "board/view/fishpond.h"
#include "board/view/goal_cards.h"
#include "board/view/special_manager.h"
#include "engine/core/log.h"
#include "framework/core/event_manager.h"

namespace {
// Returns the event's card only if its class is exactly T. A missing payload, a null card, another
// class or a class derived from T gives null.
template <class T>
T* ExactPayload(const EventInfo& e) {
  Card* const* card = e.Get<Card*>();
  if (!card || !*card) return nullptr;
  T* view = dynamic_cast<T*>(*card);
  // The cast alone would also accept a derived class, which the typeid comparison turns away.
  return view && typeid(*view) == typeid(T) ? view : nullptr;
}

std::string PosText(Vector3Int p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

// FindCard starts the tile's departure and returns a time. FindSpecialCard uses it as the delay
// before the view is collected and the board tested.
void CardController::CollectAutoTargetCard(const EventInfo& e) {
  auto* puffer = ExactPayload<AutoClearTargetCard>(e);
  if (!puffer || !puffer->m_CardData || !m_LevelData) return;
  float t = puffer->FindCard(Host().GetTargetPos(SpecialType::AutoClearTarget), GetNode().localScale.x, {});
  FindSpecialCard(*puffer, true, t, true);
}

void CardController::CollectMultilayerCard(const EventInfo& e) {
  auto* multi = ExactPayload<MultilayerCard>(e);
  if (!multi || !multi->m_CardData) return;
  float t = multi->FindCard(Host().GetTargetPos(SpecialType::Multilayer), GetNode().localScale.x, {});
  // The false skips RemoveCardData, so unlike the puffer and the pond this tile's record is not
  // taken out of the model here.
  FindSpecialCard(*multi, false, t, true);
}

void CardController::CollectFishpond(const EventInfo& e) {
  auto* pond = ExactPayload<Fishpond>(e);
  if (!pond || !pond->m_CardData) return;
  float t = pond->FindCard(Host().GetTargetPos(SpecialType::Fishpond), GetNode().localScale.x, {});
  FindSpecialCard(*pond, true, t, true);
}

void CardController::OpenFishpond(const EventInfo& e) {
  if (!ExactPayload<Fishpond>(e) || !m_LevelData) return;
  // The event's pond only serves as the trigger; the fish positions come from the level data. Fish
  // already collected or not yet free are passed over.
  for (Card* card : SpecialManager::Instance().GetCardList(m_LevelData->GetAllFishPos()))
    if (auto* fish = dynamic_cast<InPondFish*>(card); fish && !fish->m_IsCollected && fish->m_IsFreeToCollect)
      CollectInPondFish(*fish);
}

void CardController::CollectInPondFish(const EventInfo& e) {
  if (auto* fish = ExactPayload<InPondFish>(e)) CollectInPondFish(*fish);
}

// A fish that already has its slot is never sent again.
void CardController::CollectInPondFish(Card& card) {
  auto* fish = dynamic_cast<InPondFish*>(&card);
  if (!fish || !fish->m_CardData || !m_LevelData) return;
  auto* pond = dynamic_cast<Fishpond*>(SpecialManager::Instance().GetCard(m_LevelData->GetFishpondPos()));
  // This check has to precede GetNextFishPos, so that a second event for the same fish does not
  // ask for another slot.
  if (!pond || pond->CheckIsFishHavePos(*fish)) return;
  fish->m_IsCollecting = true;
  // Colour and record are read before the removal, because the elevator update and the landing
  // callback still need them.
  std::string colour = fish->m_FishColor;
  int index = 0;
  Node* slot = pond->GetNextFishPos(*fish, index);
  if (!slot) return;
  CardData* data = fish->m_CardData;
  // The record goes now, but recycling is off: the view still has to swim to the pond and is
  // collected on landing.
  RemoveSpecialCard(*fish, true, false);
  Ref<Elevator> lift(UpdateElevatorData(m_LevelData->UpdateElevator(*data)));
  // The swim outlasts this call, so pond, slot and fish are held as Refs and tested again in the
  // callbacks.
  Ref<Fishpond> pondRef(*pond);
  Ref<Node> slotRef(*slot);
  Ref<Card> fishRef(*fish);
  fish->FindCardAnim(
      *slot,
      [pondRef, slotRef] {
        if (pondRef && slotRef) pondRef->ShowSplash(slotRef->WorldPosition());
      },
      [this, pondRef, fishRef, lift, colour, index](bool converted) {
        // The pond shows its own fish in the slot before the swimming view is collected, so there
        // is no moment without either.
        if (pondRef) pondRef->ShowFish(colour, converted, index);
        SpecialManager::Instance().CollectCard(fishRef.TryGet());
        CollectElevator(lift.TryGet());
      });
}

void CardController::ChangeMoveTarget(const EventInfo& e) {
  const auto* positions = e.Get<std::vector<Vector3Int>>();
  if (!positions) return;
  SpecialManager& registry = SpecialManager::Instance();
  for (Card* card : registry.GetCardList(*positions))
    if (card->m_CardData) registry.CreateRepeatPosCard(*card->m_CardData, true, false);
}

// Takes a tile off the board, now or after a flight. With no delay the view is recycled, its
// elevator collected and the board tested in this call. With a delay the model still changes at
// once, while the view, the elevator and the test wait for the landing.
void CardController::FindSpecialCard(Card& card, bool removeData, float delayTime, bool checkGameOver) {
  CardData* data = card.m_CardData;
  RemoveSpecialCard(card, removeData, delayTime <= 0.f);
  // Comes after the removal, so the elevator is worked out from a model without this tile.
  Elevator* elevator = data && m_LevelData ? UpdateElevatorData(m_LevelData->UpdateElevator(*data)) : nullptr;
  if (delayTime <= 0.f) {
    CollectElevator(elevator);
    if (checkGameOver) CheckGameOver();
    return;
  }
  hasFlyTarget = true;
  ++m_Flights;
  // Marks unfinished work; it must be lowered before CheckGameOver in the callback.
  ++m_Pending;
  Invoke(delayTime, [this, ref = Ref<Card>(card), lift = Ref<Elevator>(elevator), checkGameOver] {
    // Several flights can overlap. With two in the air the first landing leaves 1 and the flag
    // stays true; the second leaves 0 and clears it.
    hasFlyTarget = --m_Flights > 0;
    --m_Pending;
    SpecialManager::Instance().CollectCard(ref.TryGet());
    CollectElevator(lift.TryGet());
    if (checkGameOver) CheckGameOver();
  });
}

// Model half of an elevator move: registers what changed and returns the views, which MoveElevator
// animates afterwards. Records without a view are skipped.
std::vector<Ref<Elevator>> CardController::MoveElevatorData() {
  std::vector<Ref<Elevator>> out;
  SpecialManager& registry = SpecialManager::Instance();
  for (ElevatorData* record : m_LevelData->MoveElevator()) {
    Elevator* view = registry.GetElevator(record->Pos());
    if (!view) continue;
    out.emplace_back(*view);
    if (record->IsFind())
      registry.FindElevator(view);
    else
      registry.UpdateElevatorCardList(record->HighOldPosList());
  }
  return out;
}

void CardController::MoveElevator(const std::vector<Ref<Elevator>>& views) {
  SpecialManager& registry = SpecialManager::Instance();
  for (const Ref<Elevator>& ref : views) {
    Elevator* view = ref.TryGet();
    if (!view || !view->m_Data) continue;
    ElevatorData& data = *view->m_Data;
    // A finished elevator is not moved any more; the tiles it covered are redrawn and its view is
    // collected.
    if (data.IsFind()) {
      RefreshCover(data);
      registry.CollectElevator(view);
      continue;
    }
    // One time drives both the height and the cards riding on top, so they move together.
    float t = data.GetAniTime();
    view->UpdateHeight(t);
    registry.ElevatorCardSit(data.GetHighPosList(), t);
    for (Card* card : registry.GetCardList(data.UpdatePosList())) card->UpdateCoverUI(false);
  }
}

// Returns the view only when the record is finished, which tells the caller to pass it to
// CollectElevator later. Null means there is nothing to collect.
Elevator* CardController::UpdateElevatorData(ElevatorData* record) {
  if (!record) return nullptr;
  Elevator* view = SpecialManager::Instance().GetElevator(record->Pos());
  // A mismatch between view and record is only logged; the method carries on.
  if (view && !view->m_Data) logging::Error("Elevator: {} is null.", PosText(record->Pos()));
  if (view && view->m_Data && view->m_Data->Pos() != record->Pos())
    logging::Error("Elevator: {}, Pos: {}.", PosText(view->m_Data->Pos()), PosText(record->Pos()));
  if (!view || !record->IsFind()) return nullptr;
  SpecialManager::Instance().FindElevator(view);
  return view;
}

std::vector<Ref<Elevator>> CardController::UpdateElevatorData(const std::vector<ElevatorData*>& records) {
  std::vector<Ref<Elevator>> out;
  // Elevators that are not finished come back as null and are left out, so the list holds only
  // views to collect.
  for (ElevatorData* record : records)
    if (Elevator* view = UpdateElevatorData(record)) out.emplace_back(*view);
  return out;
}

void CardController::CollectElevator(Elevator* view) {
  if (!view || !view->m_Data || !view->m_Data->IsFind()) return;
  // The covers are refreshed first, since this reads the record through the view that is collected
  // next.
  RefreshCover(*view->m_Data);
  SpecialManager::Instance().CollectElevator(view);
}

void CardController::CollectElevator(const std::vector<Ref<Elevator>>& views) {
  // A view that has gone since the Ref was made yields null, which the single-view overload
  // ignores.
  for (const Ref<Elevator>& view : views) CollectElevator(view.TryGet());
}

// Marks the card as found, then redraws the cards it had covered. RemoveSpecialCard takes the
// record out of the model beforehand, so the redraw no longer counts it.
void CardController::RefreshCover(Card& card) {
  card.FindCard();
  if (!card.m_CardData) return;
  for (Card* covered : SpecialManager::Instance().GetCardList(card.m_CardData->GetCoveredPosList()))
    covered->UpdateCoverUI(false);
}

void CardController::RefreshCover(const ElevatorData& record) {
  for (Card* covered : SpecialManager::Instance().GetCardList(record.GetCoveredPosList()))
    covered->UpdateCoverUI(false);
}

void CardController::CreateWaterDrop(const std::vector<CardData*>& records) {
  for (Card* card : SpecialManager::Instance().GetCardList(records)) card->CreateWaterDrop();
}
