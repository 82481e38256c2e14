/*
 * Drives a level from loading to play. OnStart takes the chosen level and boosters from
 * GameManager, and Load checks the level, records the attempt and deals the board. The end of the
 * deal comes back as an event to CardEnterOver, which goes on to the streak show or to
 * UpdateSpecialCardPairCount, where the board and the limit clock start. m_GameState is Lock
 * during the entry, Start in play and GameOver once the run has closed; late callbacks test for
 * GameOver, so that they cannot reopen it.
 */
#include "levelplay/game_controller.h"
#include "framework/core/util_time.h"
#include "home/waterdrop/water_drop_ani.h"

#include <algorithm>

#include "board/view/card_controller.h"
#include "board/view/card_enter_anim.h"
#include "board/view/card_group.h"
#include "board/view/enter_ani_type.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/startup/enter_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/kit/kit.h"
#include "home/signin/daily_reward_manager.h"
#include "levelplay/camera_anim.h"
#include "levelplay/game_manager.h"
#include "levelplay/game_prop_item.h"
#include "levelplay/game_success_anim.h"
#include "levelplay/game_ui_ani.h"
#include "levelplay/guide_levels.h"
#include "levelplay/guide_manager.h"
#include "levelplay/level_board_host.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/level_theme.h"
#include "levelplay/pre_game_ani.h"
#include "levelplay/target_manager.h"
#include "platform/standin_presenter.h"

namespace {
constexpr float kRateAfterBoostersSeconds = 1.f;
// The lightning bolt: its size on the board, shifted a little left of the
// struck tile's centre (world units).
constexpr float kBoltSize = 260.f;
constexpr float kLightningShiftX = -0.3f;
// Over the tiles that rise to be struck.
constexpr int kBoltOrder = 30;
constexpr int kGroupB = 2;

// Registers with the controller as owner, so that the one RemoveAll in OnDestroy takes off all of
// these handlers.
template <class F>
void Listen(GameController& self, std::string_view name, F fn) {
  EventManager::Instance().RegisterEvent(name, &self, nullptr, fn);
}
}  // namespace

bool GameController::PlayerGameModeIsB() { return LevelPlayHooks::Get().haveFailGroup() == kGroupB; }

void GameController::OnCreate() {
  EnterManager::InGame = true;
  Listen(*this, events::GameCardEnterOver, [this](const EventInfo& e) { CardEnterOver(e); });
  Listen(*this, events::GameSceneExit, [this](const EventInfo& e) { GameSceneExit(e); });
  Listen(*this, events::SHOW_GAME_UI, [this](const EventInfo& e) { TriggerShowUI(e); });
  Listen(*this, events::DownCard, [this](const EventInfo& e) { DownCard(e); });
  Listen(*this, events::GameCloseGetProp, [this](const EventInfo& e) { OnCloseGetProp(e); });
  Listen(*this, events::GameOpenGetProp, [this](const EventInfo& e) { OnOpenGetProp(e); });
  Listen(*this, events::ReviveGame, [this](const EventInfo& e) { OnReviveGame(e); });
  Listen(*this, events::DoGameTopFishAni, [this](const EventInfo& e) { OnDoGameTopFishAni(e); });
  Listen(*this, events::PlayGameBtnAni, [this](const EventInfo& e) { CollectWaterDrop(e); });
  if (m_MenuBtn) m_MenuBtn->onClick.Add(*this, [this] { OnClickMenuBtn(); });
  InitTest();
  m_Holds.underForm = platform::ScreenSession::FormOpen();
  platform::ScreenSession::FormShown().Add(*this, [this](bool shown) { CoverByForm(shown); });
}

void GameController::OnDestroy() {
  EventManager::Instance().RemoveAll(this);
  platform::ScreenSession::FormShown().Remove(*this);
  // Routines of this class work on its members, so none may run on after it is destroyed.
  StopAllRoutines();
}

void GameController::OnStart() {
  StatusManager::GameStatus = GameStatus::Game;
  // Comes before InitData, which writes this attempt's boosters into the same temporary data; the
  // other way round they would be wiped.
  LevelManager::Instance().ResetLevelTempData();
  StatusManager::SetPassGame(false);
  // A level started today lets the sign-in calendar open by itself at home.
  if (DailyRewardManager::CheckInstance()) DailyRewardManager::Instance().SetPlayedGame(true);
  m_GameData = GameManager::Instance().m_GameData;
  m_LevelID = m_GameData.LevelId;
  EventManager::Instance().TriggerEvent(events::UpdateThemeItem, m_GameData.DifficultyLevel);
  if (m_UICanvasGroup) ShowLevelTheme(m_UICanvasGroup->GetNode(), m_GameData.DifficultyLevel);
  if (m_MenuBtn) ShowPauseTheme(m_MenuBtn->GetNode(), m_GameData.DifficultyLevel);
  LevelBoardHost::InstallGuideBoard();
  InitData();
  if (m_GameUIAni) m_GameUIAni->UpdateUI();
  // A refused level is already on its way home, so no start is reported and no button or clock is
  // set up.
  if (!Load()) return;
  AnalyticsHook::Send("GameStart", {{"param", std::to_string(m_LevelID)}});
  for (Ref<GamePropItem>& item : PropItems) {
    if (!item) continue;
    item->gameController = Ref<GameController>(this);
    item->RefreshUI();
  }
  // Needs the level that Load has just read. This sets the clock's time; StartLimitTime is what
  // sets it going.
  m_Clock.Reset(m_GameLevel->limitTime);
  SetLimitLabel(m_Clock.Left());
  if (KeepTimeAnitxt) KeepTimeAnitxt->SetText("Time\n" + Dorvane::Util::ToTimeFormat(0));
  InitLevelStarTimeRatio();
  // The two time labels exclude each other: group B sees the time label that starts at zero, the
  // others see the limit.
  if (LimitTimeTxtObj) LimitTimeTxtObj->SetActive(!PlayerGameModeIsB());
  if (KeepTimeAnitxt) KeepTimeAnitxt->GetNode().SetActive(PlayerGameModeIsB());
  bool debug = StatusManager::IsGameDebugMode();
  if (BombPropItem) BombPropItem->SetActive(debug);
  if (levelTxt) {
    levelTxt->SetText("Level " + std::to_string(m_LevelID));
    // The label rides on a pill of its own, which hides with it.
    Node* pill = levelTxt->GetNode().Parent();
    (pill ? *pill : levelTxt->GetNode()).SetActive(debug);
  }
}

void GameController::InitData() {
  UpdateTemSpecialCardType();
  InitWinStreakPropData();
  if (m_TargetManager) m_TargetManager->Init();
  if (m_PreGameAni) m_PreGameAni->Init();
}

// Flags are only raised here, never lowered, so the data must have been reset before. A booster
// listed with a count of zero leaves its flag alone.
void GameController::UpdateTemSpecialCardType() {
  LevelTempData& temp = LevelManager::Instance().TempData();
  for (const auto& [kind, count] : m_GameData.SpecialCardsDic) {
    if (count <= 0) continue;
    if (kind == SpecialType::Bomb) temp.useBombCard = true;
    if (kind == SpecialType::Hint) temp.useHintCard = true;
    if (kind == SpecialType::GoldFish) temp.useGoldFishCard = true;
    if (kind == SpecialType::Lightning) temp.useLightningCard = true;
    if (kind == SpecialType::AddTime) temp.useAddTimeProp = true;
  }
  temp.Save();
}

// Charges for the paid boosters that found a place on the board. With a bomb and a hint paid for
// and only the hint placed, the hint's stock falls by one and the bomb stays in stock. The
// player's data is saved once, after the loop, and only if something was spent.
void GameController::SpendPlacedBoosters(const std::vector<SpecialType>& placed) {
  LevelManager& ledger = LevelManager::Instance();
  bool spent = false;
  for (const GameData::PaidBooster& booster : m_GameData.PaidBoosters) {
    if (std::find(placed.begin(), placed.end(), booster.tile) == placed.end()) {
      logging::Info("booster {} has no room on the board: it stays in stock", ToName(booster.prop));
      continue;
    }
    ledger.UpdatePropsData(booster.prop, -1, false, false, ResourceType::sGame, ResourceCart::Game);
    spent = true;
  }
  // Emptying the list makes a second call harmless: it finds nothing left to charge.
  m_GameData.PaidBoosters.clear();  // each is paid for once
  if (spent) ledger.GetPlayerData().UpdateSelf();
}

// Also serves Retry, so the state of an attempt is reset here and not in OnStart. False means that
// the level was refused and that the way home has begun.
bool GameController::Load() {
  m_GameOverState = GameOverState::None;
  m_GameState = GameState::Lock;
  m_IsTimerStart = false;
  m_IsRevive = false;
  m_Holds = {};
  // The file is checked before anything is recorded for the level.
  std::optional<GameLevel> level = GameManager::LoadPlayableLevel(m_LevelID);
  // A refused level leaves an empty GameLevel, so the pointer is not null after Load.
  m_GameLevel = std::make_shared<const GameLevel>(level ? *level : GameLevel{});
  if (!level) {
    StartRoutine(LeaveRefusedLevel());
    return false;
  }
  // The highest level only rises: with 12 reached, replaying 5 keeps 12, while entering 13 makes
  // it 13.
  if (StatusManager::CurrentMaxLevel() < m_LevelID) StatusManager::SetCurrentMaxLevel(m_LevelID);
  m_CurrentTime = 0.f;
  // An existing record means that the level was entered before. Without one, a record is made and
  // the attempt is marked as a first try.
  if (auto pass = GameManager::GetGameLevelPassData(m_LevelID)) {
    pass->FirstPlay = false;
    GameManager::SaveGameLevelPassData(*pass);
  } else {
    GameManager::SaveGameLevelPassData({m_LevelID, true, std::nullopt});
    LevelManager::Instance().TempData().isFirstTry = true;
    LevelManager::Instance().TempData().Save();
  }
  // The streak and life marks are set on entry, before the outcome is known, and after the level
  // check, so that a refused level costs nothing.
  GameManager::Instance().SeteWinStreakDataClear(m_LevelID, true);
  StatusManager::SetReduceLife(true);
  if (m_GameUIAni) m_GameUIAni->SetRightUIState(!guide_levels::IsGoneToolsUILevel(m_LevelID));
  std::vector<std::shared_ptr<TargetData>> goals;
  // The goals come out of the board's load, so the board must be loaded before the target manager
  // and the entry get them.
  if (m_CardController) goals = m_CardController->OnLoad(m_GameLevel);
  // The camera scales the level's own board group; the controller above it
  // keeps the board's fit to the screen.
  if (m_CameraAnim && m_CardController)
    if (CardGroup* group = m_CardController->GetCardGroup()) m_CameraAnim->SetCardGroup(group->GetNode());
  if (m_TargetManager) m_TargetManager->Init(m_LevelID, goals, m_GameData.DifficultyLevel);
  EventManager::Instance().TriggerEvent(events::PlayOutTransition);
  GameEnterAni(goals);
  if (m_GuideManager) m_GuideManager->OnEnterAnimStart(m_LevelID);
  LevelManager::Instance().ResetWaterDrop();
  LevelManager::Instance().ResetLevelStar();
  AudioManager::Instance().StopVoice();
  return true;
}

// GameOver is set first, so that neither a tile press nor the end of a deal can start play during
// the wait. The trip home waits for the running scene change to end.
Routine GameController::LeaveRefusedLevel() {
  m_GameState = GameState::GameOver;
  RemoveEvent();
  co_await Until([] { return !MainSceneManager::Instance().IsLoading(); });
  GoHomeScene(false, 0);
}

// A negative number stands for the player's current level.
void GameController::Retry(int level) {
  m_LevelID = level < 0 ? StatusManager::CurrentLevel() : level;
  // The result can be dropped, as Load itself sends a refused level home.
  Load();
}

// The camera zoom runs beside the deal; the goals, the side buttons and the start event follow it.
// A missing animation is stepped over by calling its follow-up directly, so the start event is
// still raised. The goals are captured by value because the callbacks can run after Load has
// returned.
void GameController::GameEnterAni(const std::vector<std::shared_ptr<TargetData>>& goals) {
  if (m_CameraAnim) m_CameraAnim->PlayEnterAnim();
  auto afterDeal = [this, goals] {
    auto first = [this] {
      if (!m_GameUIAni) return;
      m_GameUIAni->ShowEnterAni([] {
        if (GameManager::CanShowBannerAd()) LevelPlayHooks::Get().showBanner();
      });
    };
    auto second = [] {
      EventManager::Instance().TriggerEvent(events::GameCardEnterOver, EnterAniType::Start);
    };
    if (m_PreGameAni)
      m_PreGameAni->ShowTarget(m_GameData.DifficultyLevel, goals, first, second);
    else
      first(), second();
  };
  // The goal streamer follows the board's deal-in.
  if (m_CardController && m_CardController->EnterAnim)
    m_CardController->EnterAnim->Play(afterDeal);
  else
    afterDeal();
}

// Start marks the first deal of an attempt and leads to the start of play. The other types are
// later deals, which just give the board back to the player; an event without a type is ignored.
void GameController::CardEnterOver(const EventInfo& e) {
  const EnterAniType* type = e.Get<EnterAniType>();
  if (!type) return;
  if (*type != EnterAniType::Start) {
    // Fault guard: a re-deal ending after the run closed must not reopen play.
    if (m_GameState != GameState::GameOver) m_GameState = GameState::Start;
    EventManager::Instance().TriggerEvent(events::ResetPopClick, PropType::Shuffle);
    if (*type == EnterAniType::Revive_Add && m_CardController) m_CardController->AddCardRevive();
    return;
  }
  GameManager& manager = GameManager::Instance();
  int streak = manager.CurWinStreakData().WinningStreakCount;
  // With a streak on a level that can count for it, the streak show comes first; otherwise the
  // board starts at once. The streak's length is saved before the show begins.
  if (streak > 0 && manager.CanWinStreak(m_LevelID)) {
    LevelManager::Instance().TempData().winStreak = streak;
    LevelManager::Instance().TempData().Save();
    StartRoutine(WinStreakShow());
  } else {
    UpdateSpecialCardPairCount();
  }
  // The guide receives the stop and the start of the limit clock, so that it can hold the time
  // during a lesson.
  if (m_GuideManager) {
    m_GuideManager->OnEnterAnimComplete([this] { ClearLimitTime(); }, [this](int s) { StartLimitTime(s); });
  }
  CheckDoPropsGuide();
}

// Adds the streak's boosters to the chosen ones: one chosen bomb and two hints from the streak
// make 3. The board is told only whether there are any.
void GameController::UpdateSpecialCardPairCount() {
  m_SpecialCardPairCount = m_GameData.SpecialCardCount();
  for (const auto& [kind, count] : m_WinPropsDict) m_SpecialCardPairCount += count;
  bool boosters = m_SpecialCardPairCount > 0;
  if (m_CardController) m_CardController->GameStart(boosters);
  m_Holds.started = true;
  auto& dialogs = LevelDialogs::Get();
  // The limit clock starts here unless the rating dialog is due and can be opened; then it waits
  // for that dialog to close.
  if (!dialogs.rateDue(m_LevelID) || !dialogs.openRate) {
    StartLimitTime(0);
    return;
  }
  // Raised before the delay, so that the second before the dialog opens counts as waiting too.
  m_Holds.waitingRate = true;
  auto open = [this] {
    // The scene may be gone when the dialog closes, hence the tested reference.
    LevelDialogs::Get().openRate([self = Ref<GameController>(this)] {
      if (!self) return;
      self->m_Holds.waitingRate = false;
      self->StartGameTime();
    });
  };
  if (boosters)
    Invoke(kRateAfterBoostersSeconds, open);
  else
    open();
}

// Shows at most one lesson: the first booster in this order whose guide level this is. If its
// button is missing, the search still ends there.
void GameController::CheckDoPropsGuide() {
  if (!m_GuideManager) return;
  for (PropType prop : {PropType::HighLight, PropType::Hint, PropType::Frozen, PropType::Shuffle}) {
    if (!guide_levels::IsPropsCardGuideLevel(prop, m_LevelID)) continue;
    if (GamePropItem* item = GetPropItemOfType(prop))
      m_GuideManager->DoPropsGuide(prop, item->GetNode(), true);
    return;
  }
}

// The play time starts with the first tile press, not with the deal, and a press after the end
// does not restart it.
void GameController::DownCard(const EventInfo&) {
  if (m_GameState != GameState::GameOver) m_IsTimerStart = true;
}

void GameController::TriggerShowUI(const EventInfo& e) {
  const bool* show = e.Get<bool>();
  if (!show) return;
  if (m_GuideManager) m_GuideManager->ShowUI(*show);
  // Transparency alone would leave the hidden buttons open to taps, so the raycasts are switched
  // with it.
  if (m_UICanvasGroup) {
    m_UICanvasGroup->SetAlpha(*show ? 1.f : 0.f);
    m_UICanvasGroup->blocksRaycasts = *show;
  }
  if (m_PreGameAni) m_PreGameAni->GetNode().SetActive(*show);
  // The hold is written before the clock is touched, so that it is current when StartLimitTime
  // runs.
  m_Holds.paused = !*show;
  if (!*show)
    ClearLimitTime();
  else
    StartLimitTime(0);
}

void GameController::CoverByForm(bool covered) {
  m_Holds.underForm = covered;
  if (covered) {
    // The play clock runs again at the next tile press, as after a pause.
    m_IsTimerStart = false;
    ClearLimitTime();
  } else {
    StartLimitTime(0);
  }
}

void GameController::CollectWaterDrop(const EventInfo& e) {
  // A drop flies to its counter; reward pop-ups raise the event bare.
  const glm::vec3* from = e.Get<glm::vec3>();
  if (!from || !m_WaterDropTarget) return;
  WaterDropAni::Build(*m_WaterDropTarget).CollectMove(*from, {});
}

// Adds up the time played, apart from the limit clock: frames before the first press, or after a
// form has covered the level, add nothing.
void GameController::OnFrame(float dt) {
  if (m_IsTimerStart) m_CurrentTime += dt;
}

// Without a target manager the result is the origin, which a caller cannot tell from a real
// position.
glm::vec3 GameController::GetTargetPos(SpecialType kind) const {
  return m_TargetManager ? m_TargetManager->GetTargetPos(kind) : glm::vec3(0.f);
}

// Null when no button carries this type; empty slots are skipped.
GamePropItem* GameController::GetPropItemOfType(PropType type) const {
  for (const Ref<GamePropItem>& item : PropItems)
    if (item && item->type == type) return item.TryGet();
  return nullptr;
}

void GameController::HidePropsGuide(PropType type) {
  if (m_GuideManager) m_GuideManager->HidePropsGuide(type, true);
}

void GameController::OnFirstSelectedCard(Card& card) {
  if (m_GuideManager) m_GuideManager->OnFirstSelectedCard(card);
}

// The board is locked from the second tile until OnMatchCard opens it again.
void GameController::OnSecondSelectedCard(Card& card) {
  m_GameState = GameState::Lock;
  if (m_GuideManager) m_GuideManager->OnSecondSelectedCard(card);
}

// Reopens the board after a pair unless the run has closed meanwhile; the guide is told in both
// cases.
void GameController::OnMatchCard(bool isGameOver) {
  if (m_GameState != GameState::GameOver) m_GameState = GameState::Start;
  if (!m_GuideManager) return;
  m_GuideManager->DoPairGuide(isGameOver);
  m_GuideManager->DoPairSeasonAndFlowerGuide(false);
}

void GameController::ControlShuffleParticle(bool show) {
  if (m_ShuffleParticle) m_ShuffleParticle->SetActive(show);
}

void GameController::ControlBombParticle(bool show) {
  if (m_BombParticle) m_BombParticle->SetActive(show);
}

// The bolt that strikes a tile: made where the tile stands and hidden; the
// strike shows it when the tile has swollen, and it ends by itself.
Node* GameController::GetLightningParticle(glm::vec3 world, Node& parent) {
  // The node belongs to the parent; the caller gets a plain pointer that is good only while the
  // node lives.
  Node& fx = parent.AddChild("LightningParticle");
  // A tile at x 2.0 gets its bolt at x 1.7.
  fx.SetWorldPosition(world + glm::vec3(kLightningShiftX, 0.f, 0.f));
  fx.SetAsLastSibling();
  ui::SetSorting(fx, SortingLayer::UI, kBoltOrder, false);
  // The picture ignores raycasts, so that it does not catch taps meant for the tiles under it.
  kit::Icon(fx, "icons/lightning", {.size = kBoltSize}).raycastTarget = false;
  fx.SetActive(false);
  return &fx;
}
