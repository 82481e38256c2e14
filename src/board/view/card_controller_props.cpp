// Props on the board: the single-click prop tiles, the shuffle, bomb and
// hint power-ups, the two revives that change the board and the booster
// tiles placed at the start of play.
#include <string>

#include "board/view/board_host.h"
#include "board/view/card.h"
#include "board/view/card_controller.h"
#include "board/view/card_seat.h"
#include "board/view/elevator.h"
#include "board/view/goal_cards.h"
#include "board/view/hint_controller.h"
#include "board/view/prop_card.h"
#include "board/view/special_manager.h"
#include "framework/core/event_manager.h"
#include "framework/data/prop_type.h"

namespace {
constexpr float kBombShrink = 0.2f;
// Pair i starts at i * 0.42 s, so three pairs start at 0, 0.42 and 0.84 s.
constexpr float kBombInterval = 0.42f;
constexpr float kBombWaveDelay = 0.1f;
constexpr int kBombTilePairs = 3;
constexpr int kAddTimeSeconds = 10;
constexpr float kScaleBack = 0.2f;
constexpr float kBannerLeaveSeconds = 1.2f;  // the streak banner stays a moment after its flight
}  // namespace

// Runs the effect of a single-click tile. With isDelay false the tile is first taken off the board
// here. With isDelay true the caller has already removed it, as the lightning strike does, and
// only the effect runs.
void CardController::TriggerSingleClickProp(Card& card, bool isDelay) {
  SpecialType kind = card.m_SpecialType;
  if (!CheckPointCard() || !SpecialTypeManager::IsSingleClickProp(kind)) return;
  // A bomb passes false for the board test, because UseBombProp tests the board itself, either at
  // once when it finds no pair or with its last pair. The kind was copied above, so the card is
  // not read again after this removal.
  if (!isDelay) FindSpecialCard(card, true, 0.f, kind != SpecialType::Bomb);
  if (kind == SpecialType::Bomb)
    UseBombCard();
  else if (kind == SpecialType::Hint)
    UseHintCard();
  else
    UseAddTimeCard();
}

void CardController::UseBombCard() {
  // The sound depends on the result: UseBombProp returns false when it found no pair to blow up.
  if (UseBombProp(kBombTilePairs)) Host().PlaySound("prop_bomb_card");
}

void CardController::UseHintCard() {
  Host().PlaySound("hint_success");
  if (m_HintController) m_HintController->UseHintProp();
}

void CardController::UseAddTimeCard() { Host().PlayAddTimeAni(kAddTimeSeconds); }

void CardController::UsePropHint() {
  Host().PlaySound("hint_success");
  Host().SendEvent("UseProp_Hint", std::to_string(Host().CurrentLevel()));
  if (m_HintController) m_HintController->UseHintProp();
}

// A moving goal still swimming in would be left behind by the re-deal.
void CardController::SettleArrivals() {
  for (auto& slot : SpecialManager::Instance().Seats()) {
    CardSeat* seat = slot.value.TryGet();
    if (!seat) continue;
    if (auto* mover = dynamic_cast<MoveTargetCard*>(seat->Visible())) mover->Settle();
  }
}

// Changes the model at once and the views later, when the exit animation calls back. True
// therefore means the shuffle has started, not that it has ended. FinishShuffle completes it.
bool CardController::UseShuffleProp(bool revive) {
  BoardHost& h = Host();
  h.SendEvent("UseProp_Shuffle", std::to_string(h.CurrentLevel()));
  if (!m_CardGroup || !m_LevelData) return false;
  // Must come before the new layout is made, while each moving goal still belongs to the seat it
  // is swimming to.
  SettleArrivals();
  // FinishShuffle reads and clears this flag to tell a shuffle from other deal-ins.
  m_ShuffleRunning = true;
  m_DeadForGood = false;
  h.SetState(GameState::Shuffle);
  ClearSelectedCard(true);
  if (m_HintController) m_HintController->ResetData(false);
  m_LevelData->CreateNewLayout(revive, !revive);
  m_LevelData->KeepDropsOffProps();  // every view is drawn anew below
  h.ResetCardGroupScale(kScaleBack);
  h.ControlShuffleParticle();
  // While the old views leave, the records already hold the new layout. The callback then brings
  // each view into line with its record.
  CardExitAnim([this, revive] {
    SpecialManager& registry = SpecialManager::Instance();
    for (Card* card : registry.GetCardList()) {
      CardData* data = card->m_CardData;
      if (!data) continue;
      // The view still has its old type and the record its new one. If they agree, the view is
      // redrawn and kept. If they differ, a view of another class may be needed, so one is created
      // from the record.
      if (card->m_SpecialType == data->GetSpecialType()) {
        card->UpdateUI(true);
        if (auto* leaf = dynamic_cast<TurnOverCard*>(card)) leaf->InitLeaf(false);
        continue;
      }
      Card& fresh = registry.CreateCard(*data);
      if (auto* mover = dynamic_cast<MoveTargetCard*>(&fresh)) mover->ShowCard();
    }
    CardEnterAnim(revive ? EnterAniType::Shuffle : EnterAniType::Revive_Shuffle);
  });
  return true;
}

// The end of a re-deal's deal-in: the board is tested; a shuffle that left
// no move is followed by the bomb rather than another shuffle.
void CardController::FinishShuffle(bool) {
  // Copied before the flag is cleared, since the choice at the end needs it. Clearing it ahead of
  // the early returns keeps it from leaking into the next deal-in.
  bool wasShuffle = m_ShuffleRunning;
  m_ShuffleRunning = false;
  BoardHost& h = Host();
  // Only the Shuffle state is turned back to Start; a state set by something else in the meantime
  // stays.
  if (h.GetGameState() == GameState::Shuffle) h.SetState(GameState::Start);
  if (m_HintController) m_HintController->CheckHintRemain();
  if (!m_LevelData || !CheckPointCard()) return;
  // The test that was waiting is carried out right here. The flag is cleared only after the guard
  // above, so a return there leaves the test pending.
  m_TestPending = false;
  bool isComplete = false, isFailure = false, isNoTarget = false;
  if (!m_LevelData->CheckGameOver(isComplete, isFailure, isNoTarget)) return;
  // The bomb count must be zero, so a bomb still blowing up pairs is not joined by a second one.
  if (wasShuffle && isFailure && !isNoTarget && m_BombsRunning == 0) {
    AutoBomb();
    return;
  }
  CheckGameOver();
}

// Returns true when at least one pair was found and its run has started. The tiles leave later,
// one pair at a time, and the last pair settles the elevators and the board.
bool CardController::UseBombProp(int findCount) {
  BoardHost& h = Host();
  h.SendEvent("UseProp_Bomb", std::to_string(h.CurrentLevel()));
  ClearSelectedCard(true);
  if (!m_LevelData) return false;
  std::vector<DepartedPair> pairs = m_LevelData->GetBombPairDataList(findCount);
  // Done before the empty check because both paths collect these elevators: at once without pairs,
  // or with the last pair otherwise.
  auto elevators = UpdateElevatorData(m_LevelData->GetAllElevator());
  if (pairs.empty()) {
    CollectElevator(elevators);
    // During a no-move reaction the board is not tested from here.
    if (!m_InNoMoveReaction) CheckGameOver();
    return false;
  }
  // The records go to Keep before the timers are set, since the last pair is still read 0.84 s
  // later when there are three.
  for (auto& pair : pairs) Keep(pair.first), Keep(pair.second);
  if (m_HintController) m_HintController->ResetData(false);
  h.SetState(GameState::Lock);
  // Either view of a pair may be null. The others become inactive now, although their own turn may
  // come later.
  for (auto [a, b] : SpecialManager::Instance().GetCardPairList(pairs))
    for (Card* c : {a, b})
      if (c) c->SetCardState(CardState::Inactive);
  // Raised once for the whole run, not per pair, and lowered in the last pair's complete callback.
  ++m_BombsRunning;
  PlayBombPair(std::move(pairs), std::move(elevators));
  return true;
}

void CardController::PlayBombPair(std::vector<DepartedPair> pairs, std::vector<Ref<Elevator>> elevators) {
  DoUndulationAnim(kBombWaveDelay);
  // The timers share one list and read it by index, so it lives until the last of them has run.
  auto shared = std::make_shared<std::vector<DepartedPair>>(std::move(pairs));
  size_t n = shared->size();
  for (size_t i = 0; i < n; ++i) {
    bool isLast = i + 1 == n;
    Invoke(i * kBombInterval, [this, shared, i, elevators, isLast] {
      PlayOneBombPair((*shared)[i], elevators, isLast);
      if (isLast) EventManager::Instance().TriggerEvent(events::ResetPopClick, PropType::Bomb);
    });
  }
}

void CardController::PlayOneBombPair(const DepartedPair& pair, std::vector<Ref<Elevator>> elevators,
                                     bool isLast) {
  KillCoveredAni();
  SpecialManager& registry = SpecialManager::Instance();
  // The view is looked up by position when the pair's turn comes, so no view pointer has to last
  // through the wait.
  Card* v1 = pair.first ? registry.GetCard(pair.first.Get()->Pos()) : nullptr;
  Card* v2 = pair.second ? registry.GetCard(pair.second.Get()->Pos()) : nullptr;
  Card* l1 = v1 ? RemoveCard(*v1, v1->m_CardData, pair.first.Get()) : nullptr;
  Card* l2 = v2 ? RemoveCard(*v2, v2->m_CardData, pair.second.Get()) : nullptr;
  std::function<void()> complete, startUp;
  // Earlier pairs leave both callbacks empty; only the last one tests the model and collects the
  // elevators.
  if (isLast) {
    bool isComplete = false, isFailure = false, isNoTarget = false;
    bool isGameOver = m_LevelData->CheckGameOver(isComplete, isFailure, isNoTarget);
    // The count goes down first, so the completion and the pending test already see this bomb as
    // finished.
    complete = [this, isGameOver, isComplete] {
      --m_BombsRunning;
      MatchPairComplete(isGameOver, isComplete);
      RunPendingTest();
    };
    startUp = [this, elevators, isGameOver, isComplete, isFailure, isNoTarget] {
      CollectElevator(elevators);
      MatchPairStartUp(isGameOver, isComplete, isFailure, isNoTarget);
    };
  }
  if (l1 && l2) {
    NewDoMatchPair(*l1, *l2, complete, startUp);
  } else if (l1 || l2) {
    DoMatchPair(l1 ? *l1 : *l2, kBombShrink, complete, startUp);
  } else {
    // With no view left there is no animation to call back, so the callbacks run directly.
    // Otherwise the last pair would never lower m_BombsRunning.
    if (startUp) startUp();
    if (complete) complete();
  }
}

void CardController::UseAddCardRevive() {
  if (!m_LevelData) return;
  m_DeadForGood = false;
  SpecialManager& registry = SpecialManager::Instance();
  std::vector<CardData*> records = m_LevelData->ReviveAddCard();
  // Runs before the views are created, so they are drawn from records whose drops are already
  // placed.
  m_LevelData->KeepDropsOffProps();
  for (CardData* record : records) registry.CreateCard(*record);
  Host().ResetCardGroupScale(kScaleBack);
  SetScaleAndPosition(false);
  CardEnterAnim(EnterAniType::Revive_Add);
}

void CardController::AddCardRevive() {
  if (m_LevelData) m_LevelData->ShowMoveTarget();
}

void CardController::ReplacePropCards() {
  // Even without level data the UI and the card raycast are recovered, as on the other paths.
  if (!m_LevelData) return RecoverUIAndCardRaycast();
  SpecialManager& registry = SpecialManager::Instance();
  std::vector<Vector3Int> placed = m_LevelData->ChangeLevelProp(Host().GetPropCardDic());
  std::vector<SpecialType> placedKinds;
  // The kinds come from the model, which has already changed; the views on the board still show
  // the old tiles.
  for (Vector3Int p : placed) placedKinds.push_back(m_LevelData->Card(p)->GetSpecialType());
  Host().BoostersPlaced(placedKinds);
  std::vector<Card*> chosen = registry.GetCardList(placed);
  std::vector<Card*> streak = registry.GetCardList(m_LevelData->ChangeLevelProp(Host().WinPropsDict()));
  // Runs after both rounds of placing, so drops are kept off the streak's tiles as well as the
  // chosen ones.
  ShowMovedDrops(m_LevelData->KeepDropsOffProps());
  if (streak.empty()) {
    ReplacePropCards(chosen);
    RecoverUIAndCardRaycast();
    return;
  }
  chosen.insert(chosen.end(), streak.begin(), streak.end());
  // The flight takes time, so the views are held as Refs and those gone by the landing are left
  // out.
  std::vector<Ref<Card>> all(chosen.begin(), chosen.end());
  // The streak's tiles turn once their boosters have landed on them.
  Host().FlyWinStreakProps(streak, [self = Ref<CardController>(this), all] {
    if (!self) return;
    std::vector<Card*> live;
    for (const Ref<Card>& card : all)
      if (card) live.push_back(card.Get());
    self->ReplacePropCards(live);
    self->RecoverUIAndCardRaycast();
    self->Invoke(kBannerLeaveSeconds, [self] {
      if (self) self->Host().QuitWinStreakBanner();
    });
  });
}

void CardController::ShowMovedDrops(const std::vector<CardData*>& records) {
  for (Card* card : SpecialManager::Instance().GetCardList(records)) card->UpdateCoverUI(false);
}

void CardController::ReplacePropCards(const std::vector<Card*>& cards) {
  Host().PlaySound("win_streak_level_start");
  // Creating a view inside the loop may affect others in the list, so each is checked again
  // through its Ref.
  std::vector<Ref<Card>> refs(cards.begin(), cards.end());
  for (auto& ref : refs) {
    Card* card = ref.TryGet();
    if (!card || !card->m_CardData) continue;
    // A view that already has its record's type is only redrawn; the change animation is for newly
    // created views.
    if (card->m_SpecialType == card->m_CardData->GetSpecialType()) {
      card->UpdateUI(false);
      continue;
    }
    Card& fresh = SpecialManager::Instance().CreateCard(*card->m_CardData);
    fresh.ShowCardSuccess();
    if (auto* prop = dynamic_cast<PropCard*>(&fresh)) prop->PlayChangePropAni();
  }
}
