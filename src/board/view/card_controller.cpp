/*
 * Runs one level's board from loading to its win or loss, between the model in LevelData and the
 * tile views kept by SpecialManager. OnLoad clears the last board, builds the model, then the
 * views, and only then hands the model to the hints and the deal-in. GameStart makes the first
 * call to CheckGameOver, which decides between a win, a shuffle, a bomb and a loss. Running
 * shuffles and bombs put that decision off through m_TestPending, and RunPendingTest takes it up
 * again. RemoveCard is the step by which a removed record's view leaves the registry.
 */
#include "board/view/card_controller.h"

#include <stdexcept>

#include "board/view/board_host.h"
#include "board/view/board_probe.h"
#include "board/view/card.h"
#include "board/view/card_constant.h"
#include "board/view/card_enter_anim.h"
#include "board/view/card_group.h"
#include "board/view/common_card.h"
#include "board/view/fishpond.h"
#include "board/view/goal_cards.h"
#include "board/view/hint_controller.h"
#include "board/view/play_effect_manager.h"
#include "board/view/special_manager.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "framework/core/event_manager.h"

namespace {
// Both limits must be reached before the win streak replaces the level's own difficulty: a streak
// of 3 at level 26 gives difficulty 3, while a streak of 5 at level 25 changes nothing.
constexpr int kStreakDifficultyFrom = 2;
constexpr int kStreakLevelFrom = 26;
constexpr float kExitHeight = 1920.f;
// The order must match the handlers array in OnCreate, which is read with the same index. A name
// added here without a handler there would read past that array's end.
constexpr std::string_view kEvents[] = {
    events::GameSelectedCard,          events::GameClickCoveredCard,  events::GameCollectAutoTargetCard,
    events::GameCollectMultilayerCard, events::GameCollectInPondFish, events::GameCollectFishpond,
    events::GameOpenFishpond,          events::GameChangeMoveTarget,  events::HighlightStateChange};
}  // namespace

// Throws instead of giving null, so callers use the reference without a test; closures that hold
// the shared pointer itself test it on their own.
BoardHost& CardController::Host() const {
  if (!host) throw std::logic_error("the board was given no host");
  return *host;
}

void CardController::OnCreate() {
  using Handler = void (CardController::*)(const EventInfo&);
  // The last slot is null because HighlightStateChange takes no event argument and so does not fit
  // the Handler type; the registered lambda calls it directly instead.
  const Handler handlers[] = {&CardController::OnSelectedCard,
                              &CardController::ClickCoveredCard,
                              &CardController::CollectAutoTargetCard,
                              &CardController::CollectMultilayerCard,
                              &CardController::CollectInPondFish,
                              &CardController::CollectFishpond,
                              &CardController::OpenFishpond,
                              &CardController::ChangeMoveTarget,
                              nullptr};
  auto& bus = EventManager::Instance();
  for (size_t i = 0; i < std::size(kEvents); ++i) {
    // Copied into the lambda by value, since the array is local and is gone when OnCreate returns.
    // OnDestroy must remove with the same name, owner and name.data() as given here.
    Handler h = handlers[i];
    bus.RegisterEvent(kEvents[i], this, kEvents[i].data(), [this, h](const EventInfo& e) {
      if (h)
        (this->*h)(e);
      else
        HighlightStateChange();
    });
  }
  // Holds a Ref and not a plain pointer, so a question that comes after the controller has gone
  // gets the "no level is running" answer.
  probe::Provide("board", [ref = Ref<CardController>(*this)] {
    if (!ref) return probe::Answer{{}, "no level is running"};
    return board_probe::Describe(*ref);
  });
}

void CardController::OnDestroy() {
  probe::Remove("board");
  if (!EventManager::CheckInstance()) return;
  for (std::string_view name : kEvents) EventManager::Instance().RemoveEvent(name, this, name.data());
}

std::vector<std::shared_ptr<TargetData>> CardController::OnLoad(std::shared_ptr<const GameLevel> level) {
  ResetLevel();
  int difficulty = level->difficulty;
  int streak = Host().WinStreakCount();
  // The streak replaces the difficulty outright, even when the level's own value is higher.
  if (streak >= kStreakDifficultyFrom && level->id >= kStreakLevelFrom) difficulty = streak;
  m_LevelData = std::make_unique<LevelData>(level, difficulty);
  auto targets = m_LevelData->GetTargetList();
  // Takes the first NormalValue goal only, skipping null entries; the host gets null when there is
  // none. The full list is still returned.
  auto normal = std::find_if(targets.begin(), targets.end(), [](const auto& goal) {
    return goal && goal->m_SpecialType == SpecialType::NormalValue;
  });
  Host().InitCommonLevelTargetValue(normal == targets.end() ? nullptr : normal->get());
  CreateLevel();
  // Comes after CreateLevel, so that the hints and the deal-in receive a model that already has
  // its layout.
  if (m_HintController) m_HintController->LoadLevel(m_LevelData.get());
  if (EnterAnim) {
    EnterAnim->LoadLevel(m_LevelData.get());
    // Captures the shared host and not the controller, so these callbacks stay usable whatever
    // happens to the board.
    EnterAnim->playSound = [h = host] { return h ? h->StartSound("level_start_card_layout") : nullptr; };
    EnterAnim->holdBars = [h = host](bool over) {
      if (h) h->HoldBarsOverDeal(over);
    };
  }
  return targets;
}

// Brings the node and the counters back to the state of a board never played. The old model stays
// in m_LevelData until OnLoad replaces it, so the selection is cleared while its records still
// exist.
void CardController::ResetLevel() {
  ClearSelectedCard(true);
  if (m_HintController) m_HintController->ResetData(false);
  PlayEffectManager::Instance().RemoveAllActiveEffect();
  // Views still animating off the board go back to their pools first.
  if (m_CardAniContent)
    for (Card* card : m_CardAniContent->GetAllInChildren<Card>(true))
      SpecialManager::Instance().CollectCard(card);
  m_CardGroup = {};
  Node& self = GetNode();
  // Counts down, so that a child leaving the list would not shift those still to be visited.
  // Children other than the card group and the animation content are kept.
  for (int i = int(self.ChildCount()) - 1; i >= 0; --i) {
    Node* child = self.Child(i);
    if (auto* group = child->Get<CardGroup>())
      group->Destroy();
    else if (child == m_CardAniContent.TryGet())
      child->Destroy();
  }
  m_CardAniContent = {};
  tween::Kill(self);
  self.localScale = glm::vec3(1.f);
  self.localPosition = {0.f, -CardConstant::GroupShadowHalfOffsetY, -1000.f};
  hasFlyTarget = false;
  m_Flights = 0;
  clickCoverCardNum = 0;
  m_ShuffleRunning = false;
  m_BombsRunning = 0;
  m_TestPending = false;
  m_Pending = 0;
  m_DeadForGood = false;
  // These records are dropped only after the views that may point to them were collected or told
  // to go.
  m_Layers.clear();
  IsClearCardIng = false;
}

// The order matters: the layout fills the model, the parents must exist before the group creates
// tiles, the fishpond is looked up among the created views, and the fit measures the finished
// board.
void CardController::CreateLevel() {
  m_LevelData->CreateNewLayout(Host().GetGuideDataDic());
  InitCardParent();
  m_CardGroup->Create(m_LevelData->CardDic(), m_LevelData->ElevatorDic());
  InitFishpondData();
  PlayEffectManager::Instance().SetCardGroupTransform(m_CardGroup->GetNode());
  SetScaleAndPosition(false);
}

void CardController::InitCardParent() {
  Node& self = GetNode();
  Node& group = self.AddChild("CardGroup");
  m_CardGroup = Ref<CardGroup>(group.Add<CardGroup>());
  Node& ani = self.AddChild("CardAniContent");
  ui::SetSorting(ani, SortingLayer::UI, 10);
  m_CardAniContent = Ref<Node>(ani);
  // Both parents get the same transform, so a local position means the same place under either one
  // and a tile can be compared or moved across them.
  for (Node* n : {&group, &ani}) {
    n->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    n->localScale = glm::vec3(1.f);
    n->localPosition = {CardConstant::CardGroupOffsetForShadowX, 0.f, 0.f};
  }
  SpecialManager::Instance().LoadLevel(group, ani, host);
}

// Tells the pond how many fish it waits for and gives each fish a link back to it. A level without
// fish, or whose pond position holds no Fishpond, is left as it is.
void CardController::InitFishpondData() {
  auto fish = m_LevelData->GetAllFishPos();
  if (fish.empty()) return;
  SpecialManager& registry = SpecialManager::Instance();
  auto* pond = dynamic_cast<Fishpond*>(registry.GetCard(m_LevelData->GetFishpondPos()));
  if (!pond) return;
  pond->InitAllFish(int(fish.size()));
  for (Card* card : registry.GetCardList(fish))
    if (auto* f = dynamic_cast<InPondFish*>(card)) f->m_Fishpond = Ref<Fishpond>(*pond);
}

void CardController::GameStart(bool hasProp) {
  if (hasProp)
    ReplacePropCards();
  else
    RecoverUIAndCardRaycast();
  if (!m_LevelData) return;
  m_LevelData->ShowMoveTarget();
  CheckGameOver();
}

void CardController::RecoverUIAndCardRaycast() {
  Host().SetState(GameState::Start);
  SpecialManager::Instance().ShowCardSuccess();
}

bool CardController::CanShuffle() const { return m_LevelData && m_LevelData->CheckCanShuffle(); }

int CardController::GetRemainCount() const { return m_LevelData ? m_LevelData->GetRemainCount() : 0; }

// Also returns true when the level was already over, when a win waits for a flying goal, and when
// the test was put off, so true means "not open for play" and not that an outcome was reported.
bool CardController::CheckGameOver() {
  if (!m_LevelData) return false;
  BoardHost& h = Host();
  if (h.GetGameState() == GameState::GameOver) return true;
  bool isComplete = false, isFailure = false, isNoTarget = false;
  if (!m_LevelData->CheckGameOver(isComplete, isFailure, isNoTarget)) {
    if (m_HintController) m_HintController->CheckHintRemain();
    return false;
  }
  if (isComplete) {
    // Marks the win at once, even if goals are still moving; saving the remains and reporting the
    // success wait for a later test.
    h.SetComplete();
    if (GoalsUnderWay()) return true;
    h.SaveRemains(m_LevelData->GetRemainCount());
    h.GameSuccess();
    return true;
  }
  // A shuffle or bomb under way decides the board again when it ends.
  if (m_ShuffleRunning || m_BombsRunning > 0) {
    m_TestPending = true;
    return true;
  }
  ReactToNoMove(isNoTarget);
  return true;
}

// A possible shuffle comes first: game mode B loses there, other modes shuffle. Without one, a
// board with isNoTarget set counts as a success, and the bomb is the last resort.
void CardController::ReactToNoMove(bool isNoTarget) {
  BoardHost& h = Host();
  if (CanShuffle()) {
    if (h.PlayerGameModeIsB()) {
      DoDieAnim(isNoTarget);
      h.ClearLimitTime();
      return;
    }
    h.ShowToast("There are no moves left!");
    UseShuffleProp(false);
    return;
  }
  if (isNoTarget) {
    h.GameSuccess();
    return;
  }
  AutoBomb();
}

void CardController::AutoBomb() {
  // Raised only around this one call, so that a bomb started by the player is not taken for the
  // automatic one.
  m_InNoMoveReaction = true;
  bool started = UseBombProp(5);
  m_InNoMoveReaction = false;
  if (!started) DeadBoard();
}

// No move, no shuffle and nothing to bomb: prop tiles that can act on
// nothing leave, and the board is tested again; with none, the level is lost
// once, with no revive to sell.
void CardController::DeadBoard() {
  // Gathers the tiles in a list of its own before acting, because removing them while walking the
  // registry could disturb the walk. Covered props are left out.
  std::vector<Card*> idle;
  for (Card* card : SpecialManager::Instance().GetCardList())
    if (card->m_CardData && SpecialTypeManager::IsSingleProp(card->m_CardData->GetSpecialType()) &&
        !card->m_CardData->GetIsCovered())
      idle.push_back(card);
  if (idle.empty()) {
    Host().ClearLimitTime();
    // Must be set before DoDieAnim, which reads it both to get past its check for a won board and
    // to refuse the revive.
    m_DeadForGood = true;
    DoDieAnim(false);
    return;
  }
  // The last argument turns off the test for each tile, so the board is judged once when all have
  // left. That test may lead back here, where the next round finds newly freed props or none.
  for (Card* card : idle) FindSpecialCard(*card, true, 0.f, false);
  CheckGameOver();
}

// A test put off by a shuffle or bomb runs once both have ended.
void CardController::RunPendingTest() {
  if (!m_TestPending || m_ShuffleRunning || m_BombsRunning > 0) return;
  // Cleared before the test, so that a delay requested during the test is not lost.
  m_TestPending = false;
  CheckGameOver();
}

bool CardController::GoalsUnderWay() const {
  if (hasFlyTarget) return true;
  for (Card* card : SpecialManager::Instance().GetCardList())
    if (auto* multi = dynamic_cast<MultilayerCard*>(card); multi && multi->AboutToLeave()) return true;
  return false;
}

bool CardController::Settled() const {
  return !m_ShuffleRunning && m_BombsRunning == 0 && m_Pending == 0 && !GoalsUnderWay() &&
         !(EnterAnim && EnterAnim->Running());
}

void CardController::DoDieAnim(bool isNoTarget) {
  BoardHost& h = Host();
  // A board that the model already counts as won does not lose to the clock
  // while its last animation plays: that animation reports the win.
  if (m_LevelData && m_LevelData->CheckIsComplete() && !m_DeadForGood) return;
  h.PlaySound("game_fail");
  ClearSelectedCard(true);
  if (h.GetGameState() == GameState::GameOver) return;
  h.SetState(GameState::Lock);
  h.SetState(GameState::GameOver);
  // Read now and copied into the callback, so the loss keeps this verdict even if ResetLevel
  // clears the flag while the animation plays.
  bool canRevive = !m_DeadForGood;
  h.PlayDieAnim([this, isNoTarget, canRevive] {
    if (m_LevelData) Host().SaveRemains(m_LevelData->GetRemainCount());
    Host().GameFailure(isNoTarget, canRevive);
  });
}

void CardController::CardEnterAnim(EnterAniType type) {
  Host().PlayEnterAnim();
  if (!EnterAnim) return;
  EnterAnim->Play([this, type] {
    SpecialManager::Instance().ShowCardSuccess();
    EventManager::Instance().TriggerEvent(events::GameCardEnterOver, type);
    // Resumes the hints that CardExitAnim paused.
    if (m_HintController) m_HintController->SetIsPause(false);
    FinishShuffle(type == EnterAniType::Shuffle);
  });
}

void CardController::CardExitAnim(std::function<void()> done) {
  if (m_HintController) m_HintController->SetIsPause(true);
  int n = GetRemainCount();
  float s = GetNode().localScale.y;
  auto cards = SpecialManager::Instance().GetCardList();
  auto seq = tween::NewSequence();
  int k = 0;
  // Starts from the last tile; the smaller of the two counts keeps the index inside the list. With
  // n = 30, tiles 29 to 21 are late and start 0.01 s apart, from 0 to 0.08 s. Tile 20 has k = 9
  // and starts at 0.045 s, so the two groups overlap.
  for (int i = std::min(n, int(cards.size())) - 1; i >= 0; --i, ++k) {
    bool late = i > 2 * (n / 3);
    float interval = late ? 0.01f : 0.005f;
    float duration = late ? 0.3f : 0.2f;
    // The target is local, so the height is divided by the board's scale: at 0.8 the tile goes to
    // 2400, which is 1920 outside the board's node.
    seq.Insert(k * interval, tween::AnchorMove(cards[i]->GetNode(), {0.f, kExitHeight / s}, duration));
  }
  seq.OnComplete(*this, std::move(done));
  // With no tiles nothing was inserted, so the sequence is ended by hand.
  if (cards.empty()) seq.Stop(true);
}

// Views hold plain pointers to their records, so a departed face is stored here to stay alive
// until ResetLevel. Call it before passing the record to RemoveCard.
CardData* CardController::Keep(const DepartedCard& departed) {
  if (departed.layer) m_Layers.push_back(departed.layer);
  return departed.Get();
}

Card* CardController::RemoveCard(Card& card, CardData* data, CardData* removed) {
  SpecialManager& registry = SpecialManager::Instance();
  Card* leaving = &card;
  // A removed record that differs from the tile's own means one face came off: the tile stays and
  // updates its value, and a new view at the same place leaves with any hint mark. If they are
  // equal, or removed is null, the tile itself leaves.
  if (removed && removed != data) {
    bool hinted = card.IsHinted();
    if (auto* multi = dynamic_cast<MultilayerCard*>(&card)) multi->UpdateMultiValue();
    leaving = &registry.CreateRepeatPosCard(*removed, false, false);
    if (hinted) leaving->RefreshHintState(true, true);
  }
  leaving->FindCard();
  // The tiles below redraw their cover from the model, which must therefore have removed the
  // record already.
  if (CardData* d = leaving->m_CardData)
    for (Card* covered : registry.GetCardList(d->GetCoveredPosList())) covered->UpdateCoverUI(false);
  registry.FindCard(leaving, false);
  return leaving;
}
