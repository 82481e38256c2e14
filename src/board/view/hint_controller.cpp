/*
 * Keeps at most one hint group glowing and decides when the next may start. m_HintState says which
 * look the tiles in m_HintList wear, and both are cleared together by ResetData. An idle routine
 * turns into an auto-hint when its time is up, while a pause, a running hint or fork marks keep it
 * from starting. Three bus events feed in pauses and setting changes, and the other calls come
 * from outside.
 */
#include "board/view/hint_controller.h"

#include <algorithm>

#include "board/view/card.h"
#include "board/view/prop_card.h"
#include "board/view/special_manager.h"
#include "engine/scene/scene.h"
#include "framework/core/event_manager.h"
#include "framework/data/prop_type.h"
#include "framework/data/status_manager.h"

void HintController::OnCreate() {
  auto& bus = EventManager::Instance();
  bus.RegisterEvent(events::GameAutoHintPause, this, events::GameAutoHintPause.data(),
                    [this](const EventInfo& e) {
                      if (const bool* p = e.Get<bool>()) SetIsPause(*p);
                    });
  bus.RegisterEvent(events::AutoHintStateChange, this, events::AutoHintStateChange.data(),
                    [this](const EventInfo&) { AutoHintStateChange(); });
  bus.RegisterEvent(events::AutoForkStateChange, this, events::AutoForkStateChange.data(),
                    [this](const EventInfo&) { AutoForkStateChange(); });
}

void HintController::OnDestroy() {
  // One call drops all three handlers, as they were registered with this object as owner; the
  // check keeps teardown from using a bus that no longer exists.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void HintController::LoadLevel(LevelData* levelData) {
  m_LevelData = levelData;
  m_CardData = nullptr;
  // Closes the looks of the former level's hint; the second prop hint still owed is dropped below.
  ResetData(false);
  m_HintPairNum = 0;
}

std::vector<Card*> HintController::HintList() const {
  std::vector<Card*> out;
  for (auto& r : m_HintList)
    if (Card* c = r.TryGet()) out.push_back(c);
  return out;
}

void HintController::ResetData(bool pairMulti) {
  // Must come first: it reads m_HintState and m_HintList to know which look to switch off on which
  // tiles.
  RefreshHintState(false, pairMulti);
  m_HintState = HintState::None;
  m_HintList.clear();
  StopAutoHintWait();
}

void HintController::SetSelectCard(CardData* cardData) {
  bool forkBefore = m_IsForkHint;
  // Takes the marks off the partners of the former selection while m_CardData still names it.
  if (m_CardData) CheckSameCard(m_CardData, false);
  m_CardData = cardData;
  if (!cardData) {
    if (forkBefore && !m_IsForkHint) TryStartAutoHintWait();
    return;
  }
  if (m_HintState != HintState::AutoHint) return;
  auto list = HintList();
  bool inHint = std::any_of(list.begin(), list.end(), [&](Card* c) { return c->m_CardData == cardData; });
  // Selecting a tile of the glowing auto-hint keeps the hint; selecting another one clears it and
  // starts the idle wait again.
  if (inHint && !m_IsForkHint) return;
  ResetData(false);
  if (!m_IsForkHint && !inHint) TryStartAutoHintWait();
}

void HintController::UseHintProp() {
  m_HintPairNum = 1;
  UseHint(false);
}

// Replaces the current hint by a group found for the selected tile, if there is one. With no group
// it returns false, the old hint is already gone and the state is None.
bool HintController::UseHint(bool isAutoHint) {
  ResetData(false);
  if (!m_LevelData) return false;
  auto group = m_LevelData->GetHintList(m_CardData);
  if (!group) return false;
  // Set before the refresh below, which picks the look to show from this state.
  m_HintState = isAutoHint ? HintState::AutoHint : HintState::Hint;
  for (Card* card : SpecialManager::Instance().GetCardList(*group)) m_HintList.push_back(Ref<Card>(card));
  RefreshHintState(true, false);
  return true;
}

// UseHintProp leaves the count at 1: the first call here lowers it to 0 and shows the second
// group, and the next call reports the prop as used up and tries to start the idle wait.
void HintController::CheckHintRemain() {
  if (m_HintPairNum > 0) {
    --m_HintPairNum;
    UseHint(false);
    return;
  }
  EventManager::Instance().TriggerEvent(events::ResetPopClick, PropType::Hint);
  TryStartAutoHintWait();
}

void HintController::SetLeaf(Card& card, bool open) {
  auto* leaf = dynamic_cast<TurnOverCard*>(&card);
  if (!leaf || !card.m_CardData || card.m_CardData->IsFind()) return;
  // IsTurnOver is true while the leaf is closed, so this returns when the tile already is as
  // asked.
  if (card.m_CardData->IsTurnOver() == !open) return;
  card.m_CardData->SetIsTurnOver(!open);
  leaf->UpdateLeafUI();
}

void HintController::RefreshHintState(bool hint, bool pairMulti) {
  for (Card* card : HintList()) {
    if (m_HintState == HintState::AutoHint) {
      card->RefreshAutoHintState(hint);
    } else if (m_HintState == HintState::Hint) {
      // Only a multilayer tile in a pairMulti reset is told to skip the closing animation.
      bool closeAnim = !(pairMulti && card->m_SpecialType == SpecialType::Multilayer);
      card->RefreshHintState(hint, closeAnim);
    }
    SetLeaf(*card, hint);
  }
}

void HintController::SetIsPause(bool pause) {
  m_IsPause = pause;
  if (!pause) TryStartAutoHintWait();
}

void HintController::TryStartAutoHintWait() {
  if (!StatusManager::AutoHint() || m_IsPause || m_HintState != HintState::None || m_IsForkHint ||
      m_AutoHintWait.Running())
    return;
  m_AutoHintWait = StartRoutine(AutoHintWait());
}

void HintController::StopAutoHintWait() {
  if (m_AutoHintWait.Running()) m_AutoHintWait.Stop();
  m_AutoHintWait = {};
}

Routine HintController::AutoHintWait() {
  float elapsed = 0.f;
  while (elapsed < kAutoHintSeconds) {
    co_await EndOfFrame();
    // Paused frames add nothing, so a pause freezes the count: 10 s of idling before it leave 2 s
    // to go after it.
    if (!m_IsPause) elapsed += Scene::Get().DeltaTime();
  }
  // Cleared before UseHint, whose reset would otherwise stop this routine while it is still
  // running.
  m_AutoHintWait = {};
  if (!m_IsPause && m_HintState == HintState::None && !m_IsForkHint) UseHint(true);
}

void HintController::CheckSameCard(CardData* cardData, bool isSelect) {
  if (!cardData || !m_LevelData || StatusManager::PlayMethodTest()) return;
  // The setting is asked only when marks are put on, so existing marks can still be removed after
  // it was switched off.
  if (isSelect && !StatusManager::AutoFork()) return;
  if (!SpecialTypeManager::IsPairCard(cardData->GetSpecialType())) return;
  auto partners = m_LevelData->GetSameList(*cardData);
  if (partners.size() < 2) return;
  m_IsForkHint = isSelect;
  for (Card* card : SpecialManager::Instance().GetCardList(partners)) {
    card->RefreshSameState(isSelect);
    SetLeaf(*card, isSelect);
  }
}

void HintController::AutoHintStateChange() {
  // Only switching off acts here; a prop hint stays, since it is not in the AutoHint state.
  if (StatusManager::AutoHint()) return;
  if (m_HintState == HintState::AutoHint)
    ResetData(false);
  else
    StopAutoHintWait();
}

void HintController::AutoForkStateChange() {
  // The selected tile's partners gain or lose their marks at once, without a new selection.
  if (m_CardData) CheckSameCard(m_CardData, StatusManager::AutoFork());
}
