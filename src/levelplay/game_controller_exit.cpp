/*
 * Handles what interrupts or follows play: revive, pause and the way home, along with the fish at
 * the bottom and the test buttons. A revive reopens the ended run, restarts the clock and then has
 * the board changed (group B) or tested (group A). The way home goes through GameSceneExit, which
 * first detaches the controller with RemoveEvent and then lets GoHomeScene show an ad and load the
 * scene. m_GameState and m_GameOverState decide which clicks and dialogs are still accepted, so
 * they are set before the other steps.
 */
#include <algorithm>

#include "board/view/card_controller.h"
#include "board/view/play_effect_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/startup/enter_manager.h"
#include "levelplay/camera_anim.h"
#include "levelplay/game_controller.h"
#include "levelplay/game_manager.h"
#include "levelplay/game_ui_ani.h"
#include "levelplay/guide_manager.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/pre_game_ani.h"
#include "platform/standin_presenter.h"

namespace {
constexpr float kReviveScaleSeconds = 0.2f;
constexpr int kReviveBombPairs = 5;
constexpr glm::vec3 kFishTop{0.f, 187.f, 0.f};
constexpr float kFishBottomY = 7.f;
constexpr float kFishSeconds = 0.3f;
// The water drops of the test builds' instant win.
constexpr int kTestWinDrops = 15;
// The name tells the interstitial hook where the player came from; other sources are passed as
// Loading.
const char* FromName(GEvent_OpenHomeScene::From from) {
  switch (from) {
    case GEvent_OpenHomeScene::From::PanelQuit:
      return "PanelQuit";
    case GEvent_OpenHomeScene::From::PanelFail:
      return "PanelFail";
    case GEvent_OpenHomeScene::From::PanelSuccess:
      return "PanelSuccess";
    default:
      return "Loading";
  }
}
}  // namespace

void GameController::OnReviveGame(const EventInfo& e) {
  const GEvent_ReviveGame* revive = e.Get<GEvent_ReviveGame>();
  LevelTempData& temp = LevelManager::Instance().TempData();
  temp.revive += 1;
  temp.Save();
  // A stored 0 means no revive so far, so only the first revive's level is kept.
  if (StatusManager::FirstReviveLevel() == 0) StatusManager::SetFirstReviveLevel(m_LevelID);
  if (m_GameUIAni) m_GameUIAni->ShowEnterAni();
  // An event without a payload revives without the reward.
  Revive(revive && revive->CanRewardFirstPlayAndPassGame);
}

void GameController::Revive(bool reward) {
  // Has to come before ReviveTime, because StartLimitTime returns without adding seconds while the
  // state is GameOver.
  m_GameState = GameState::Start;
  m_GameOverState = GameOverState::None;
  m_IsTimerStart = true;
  // Left set, this would make a later loss of another kind open the fail dialog as a timeout.
  m_TimeOut = false;
  if (reward) {
    // SavePassGameInfo cleared FirstPlay when the run ended. Setting it again lets the next end of
    // the level report a first play once more; a level without a record gets one here.
    auto pass = GameManager::GetGameLevelPassData(m_LevelID).value_or(
        GameLevelPassData{m_LevelID, true, std::nullopt});
    pass.FirstPlay = true;
    GameManager::SaveGameLevelPassData(pass);
  }
  ReviveTime();
  // From now on GameFailure counts a loss of this run as one after a revive.
  m_IsRevive = true;
  if (PlayerGameModeIsB()) {
    ReviveShuffle();
    return;
  }
  // A revive must not hand back a board that is complete or has no move:
  // group A tests it at once (group B's test follows its re-deal).
  if (m_CardController) m_CardController->CheckGameOver();
}

void GameController::ReviveTime() {
  // Group B's clock has no timeout, so it gets no seconds, but the call is still needed to restart
  // it.
  int add = PlayerGameModeIsB() ? 0 : LevelManager::Instance().GetPlayerData().ReviveAddTimeCount;
  StartLimitTime(add);
  if (m_CameraAnim) m_CameraAnim->ResetCardGroupScale(kReviveScaleSeconds);
}

void GameController::ReviveShuffle() {
  // When the board refuses the shuffle, the bomb is tried instead, with 5 as its count.
  if (m_CardController && m_CardController->UseShuffleProp(true)) return;
  ReviveBomb();
}

void GameController::ReviveBomb() {
  if (m_CardController && m_CardController->UseBombProp(kReviveBombPairs))
    AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::prop_bomb_card);
}

void GameController::OnClickMenuBtn() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  // Outside Start, for example while the level is locked or over, the button clicks but opens
  // nothing.
  if (m_GameState != GameState::Start) return;
  if (m_GuideManager && m_GuideManager->GetDisableGamePause()) return;
  ShowPanelPause();
  // The board's bursts end under the opening pause.
  PlayEffectManager::Instance().RemoveAllActiveEffect();
  AnalyticsHook::Send("ClickPauseBtn");
}

bool GameController::CanShowPausePanel() const {
  // Asked when the app comes back to the front; the menu button relies on its own checks.
  return m_GameOverState == GameOverState::None && !LevelDialogs::Get().hasOpenedDialog();
}

void GameController::ShowPanelPause() {
  if (m_PreGameAni) m_PreGameAni->GetNode().SetActive(false);
  EventManager::Instance().TriggerEvent(events::GameAutoHintPause, true);
  if (LevelDialogs::Get().openPause) {
    // Automatic hints were told to pause above; this callback is what sends them the matching
    // resume.
    LevelDialogs::Get().openPause(m_LevelID, m_GameData.DifficultyLevel, [] {
      EventManager::Instance().TriggerEvent(events::GameAutoHintPause, false);
    });
  }
  m_IsTimerStart = false;
}

void GameController::OnAppPause(bool paused) {
  // Once the controller has left the level, a return to the app must not open a pause dialog over
  // the change of scene.
  if (m_Left) return;
  if (paused) {
    m_IsTimerStart = false;
    return;
  }
  // Coming back does not resume play directly: the player meets the pause dialog, unless the run
  // has ended or another dialog is open.
  if (CanShowPausePanel()) ShowPanelPause();
}

void GameController::GameSceneExit(const EventInfo& e) {
  m_GameState = GameState::Lock;
  // Set after a win too: anything but None makes CanShowPausePanel refuse.
  m_GameOverState = GameOverState::Failed;
  const GEvent_OpenHomeScene* exit = e.Get<GEvent_OpenHomeScene>();
  if (exit && exit->CurFrom == GEvent_OpenHomeScene::From::PanelSuccess) {
    RemoveEvent();
    GoHomeScene(exit->ShowAd, static_cast<int>(exit->CurFrom));
    return;
  }
  // Only an exit after a win keeps the water drops collected in the run.
  LevelManager::Instance().ResetWaterDrop();
  RemoveEvent();
  if (exit) {
    GoHomeScene(exit->ShowAd, static_cast<int>(exit->CurFrom));
    return;
  }
  // An exit without a payload loads no scene here. With an interstitialLevel of 20, the ad needs a
  // highest level of at least 21.
  auto& hooks = LevelPlayHooks::Get();
  if (!hooks.isRemoveAd() && StatusManager::CurrentMaxLevel() > hooks.interstitialLevel())
    hooks.showInterstitial("PanelFail");
}

void GameController::RemoveEvent() {
  m_IsTimerStart = false;
  m_Left = true;
  ClearLimitTime();
  EnterManager::InGame = false;
  if (m_GameData.OnCloseCallBack) m_GameData.OnCloseCallBack();
  if (StatusManager::Sound())
    AudioManager::Instance().PlayVoice(SoundConfig::BackgroundVoice::bg_bubble_sound_effect);
  auto& bus = EventManager::Instance();
  // GameSceneExit is in the list although RemoveEvent is called from its handler, so the event bus
  // has to bear a removal while it delivers that event.
  constexpr std::string_view kHeard[] = {
      events::GameCardEnterOver, events::GameSceneExit,   events::SHOW_GAME_UI, events::DownCard,
      events::GameCloseGetProp,  events::GameOpenGetProp, events::ReviveGame,   events::PlayGameBtnAni};
  for (std::string_view name : kHeard) bus.RemoveEvent(name, this, nullptr);
  platform::ScreenSession::FormShown().Remove(*this);
}

void GameController::GoHomeScene(bool showAd, int from) {
  auto& hooks = LevelPlayHooks::Get();
  if (showAd && !hooks.isRemoveAd() && StatusManager::CurrentMaxLevel() > hooks.interstitialLevel())
    hooks.showInterstitial(FromName(static_cast<GEvent_OpenHomeScene::From>(from)));
  hooks.loadHomeScene([] { EventManager::Instance().TriggerEvent(events::PlayOutTransition); });
}

void GameController::OnCloseGetProp(const EventInfo&) {
  // After the end the level's controls stay hidden when the buy dialog closes.
  if (m_GameState != GameState::GameOver && m_GameUIAni) m_GameUIAni->ShowEnterAni();
}

void GameController::OnDoGameTopFishAni(const EventInfo& e) {
  // True moves the fish up and false moves them down; an event without a bool is ignored.
  const bool* top = e.Get<bool>();
  if (!top) return;
  if (*top)
    DoFishMoveTopAni(0.f);
  else
    DoFishMoveBottomAni(0.f);
}

void GameController::DoFishMoveTopAni(float delay) {
  // The way up sets all three coordinates, to (0, 187, 0), while the way down changes y alone, to
  // 7.
  if (m_FishParent) tween::LocalMove(m_FishParent, GetFishTopPos(), kFishSeconds).Delay(delay);
}

void GameController::DoFishMoveBottomAni(float delay) {
  if (m_FishParent) tween::LocalMoveY(m_FishParent, kFishBottomY, kFishSeconds).Delay(delay);
}

glm::vec3 GameController::GetFishTopPos() const { return kFishTop; }

void GameController::ReviveAddCard() {
  if (m_CardController) m_CardController->UseAddCardRevive();
}

void GameController::InitTest() {
  bool debug = StatusManager::IsGameDebugMode();
  auto bind = [this, debug](Ref<Button>& button, void (GameController::*click)()) {
    if (!button) return;
    // The handlers are bound in any mode; the debug flag only decides whether the buttons show.
    // Checking for Start keeps a second press from ending a run that is already over.
    button->onClick.Add(*this, [this, click] {
      AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
      if (m_GameState == GameState::Start) (this->*click)();
    });
    button->GetNode().SetActive(debug);
  };
  bind(PreviousLevelButton, &GameController::ClickPreviousLevelButton);
  bind(NextButton, &GameController::ClickNextLevelButton);
  bind(PreviousLevelButton100, &GameController::ClickPreviousLevelButton100);
  bind(NextButton100, &GameController::ClickNextLevelButton100);
}

// Level 0 is the lowest this goes.
void GameController::ClickPreviousLevelButton() { GoLevel(std::max(0, m_LevelID - 1)); }

void GameController::ClickNextLevelButton() {}

void GameController::ClickPreviousLevelButton100() {
  LevelManager::Instance().LevelSuccessGetWaterDrop(kTestWinDrops);
  GameSuccess();
}

void GameController::ClickNextLevelButton100() {
  // Stopped first, so that the countdown cannot run out meanwhile and start a second die
  // animation.
  ClearLimitTime();
  if (m_CardController) m_CardController->DoDieAnim(false);
}

void GameController::GoLevel(int level) {
  if (m_GuideManager) m_GuideManager->StopGuide();
  m_LevelID = level;
  StatusManager::SetCurrentLevel(level);
  // The highest level is only ever raised here, so going back a level does not lower it.
  if (StatusManager::CurrentMaxLevel() < level) StatusManager::SetCurrentMaxLevel(level);
  // With the state at Lock, the menu and test buttons ignore presses until the level is back in
  // Start.
  m_GameState = GameState::Lock;
  Retry(level);
  LevelManager::Instance().UpdateGameLevel(false);
  // The test build's level label names the level now on the board.
  if (levelTxt) levelTxt->SetText("Level " + std::to_string(level));
}
