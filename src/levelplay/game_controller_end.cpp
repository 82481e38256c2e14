/*
 * Ends a run as a win or a loss and books the result. Both ends store the play time, let
 * SavePassGameInfo fill the fail dialog's data and leave the reports to CommonGameOver. A loss
 * then opens the fail dialog after a short delay. A win books coins and stars before
 * PlaySuccessAni presents them, and its last step asks for the home scene through the
 * GameSceneExit event. On a win CommonGameOver moves m_LevelID on to the next level, so code after
 * it finds the won level at m_LevelID - 1.
 */
#include <fmt/format.h>

#include "aquarium/turtle/turtle_data_manager.h"
#include "board/view/card_controller.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/quest_report.h"
#include "framework/data/status_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_pop_package.h"
#include "home/tasks/task_manager.h"
#include "levelplay/game_controller.h"
#include "levelplay/game_manager.h"
#include "levelplay/game_success_anim.h"
#include "levelplay/game_ui_ani.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/level_play_hooks.h"

namespace {
constexpr float kFailDialogDelay = 0.5f;
constexpr float kWinStartDelay = 0.3f;
constexpr float kWinLeaveDelay = 0.1f;
constexpr double kCompleteIn24Hours = 24.0;
constexpr int kBeginnerBundleLevel = 11;
constexpr int kNoAdsEvery = 10;

AnalyticsParams RunParams(const LevelTempData& t) {
  return {{"l_winstreak", t.winStreak},
          {"l_revive", t.revive},
          {"l_firsttry", t.isFirstTry},
          {"l_firstrevive", StatusManager::FirstReviveLevel()},
          {"l_bombcard", t.useBombCard},
          {"l_hintcard", t.useHintCard},
          {"l_lightningcard", t.useLightningCard},
          {"l_goldfishcard", t.useGoldFishCard},
          {"l_addTime", t.useAddTimeProp}};
}

// A win erases the level's entry, so the count covers the losses since the last win, and 0 stands
// for no entry.
int FailCount(int level) {
  auto& dic = StatusManager::GetLevelFailedDic();
  auto it = dic.find(level);
  return it == dic.end() ? 0 : it->second;
}

// A missing level starts at 0 through operator[], so its first loss is stored as 1.
void Bump(std::map<int32_t, int32_t>& dic, int level) { dic[level] += 1; }
// An offer shown at home, after the level: the store's answer to it is
// awaited before the next pop-up.
template <class Offer>
void QueueOffer(AutoPopType type) {
  AutoPopUIManager::Instance().AddAutoPopUI(type, [] {
    AutoPopUIManager::Instance().IsNeedCheckPurchaseFinish = true;
    UIManager::Instance().ShowUI<Offer>();
  });
}
}  // namespace

void GameController::GameSuccess() {
  if (GameManager::CanShowBannerAd()) LevelPlayHooks::Get().hideBanner();
  // A second call stops here, before coins and stars could be booked twice.
  if (m_GameState == GameState::GameOver) return;
  m_GameState = GameState::GameOver;
  m_GameOverState = GameOverState::Success;
  m_IsTimerStart = false;
  StatusManager::SetPassGame(true);
  LevelTempData& temp = LevelManager::Instance().TempData();
  temp.playMin = m_CurrentTime;
  temp.Save();
  SavePassGameInfo(true, false);
  // Needs the won level's number, so it has to run before CommonGameOver raises m_LevelID.
  GameManager::Instance().UpdateWinStreakData(m_LevelID);
  StatusManager::SetReduceLife(false);
  CommonGameOver(true);
  int won = m_LevelID - 1;
  // The loss counts are erased only now because the win report in CommonGameOver still reads the
  // total.
  if (StatusManager::GetLevelFailedDic().erase(won)) StatusManager::SaveLevelFailedDic();
  if (StatusManager::GetLevelRevivalFailedDic().erase(won)) StatusManager::SaveLevelRevivalFailedDic();
  if (StatusManager::GetLevelFirstFailedDic().erase(won)) StatusManager::SaveLevelFirstFailedDic();
  // The GameOver state keeps the timer from being started again but does not stop one that is
  // running.
  ClearLimitTime();
  StartRoutine(PlaySuccessAni());
}

void GameController::GameFailure(bool isNoTarget, bool canRevive) {
  m_GameState = GameState::GameOver;
  m_GameOverState = GameOverState::Failed;
  m_IsTimerStart = false;
  StatusManager::SetPassGame(false);
  LevelTempData& temp = LevelManager::Instance().TempData();
  temp.playMin = m_CurrentTime;
  temp.Save();
  EventManager::Instance().TriggerEvent(events::EVENT_GAME_OVER, false);
  SavePassGameInfo(false, isNoTarget);
  // Counted before CommonGameOver, so that the loss report includes this loss.
  Bump(StatusManager::GetLevelFailedDic(), m_LevelID);
  StatusManager::SaveLevelFailedDic();
  // Besides the total, losses are kept in two tables: those before a revive in this run and those
  // after one.
  if (m_IsRevive) {
    Bump(StatusManager::GetLevelRevivalFailedDic(), m_LevelID);
    StatusManager::SaveLevelRevivalFailedDic();
  } else {
    Bump(StatusManager::GetLevelFirstFailedDic(), m_LevelID);
    StatusManager::SaveLevelFirstFailedDic();
  }
  CommonGameOver(false);
  PanelPopResultFailData data = *m_FailData;
  data.CanRevive = canRevive;
  data.TimeOut = m_TimeOut;
  // The callback holds its own copy, so a change to m_FailData during the 0.5 s does not reach the
  // dialog.
  Invoke(kFailDialogDelay, [data] {
    if (LevelDialogs::Get().openFail) LevelDialogs::Get().openFail(data, PlayerGameModeIsB());
  });
}

bool GameController::SavePassGameInfo(bool won, bool isNoTarget) {
  bool firstPlay = false;
  // A stored FirstPlay is read and then cleared, so later ends of this level get false until a
  // rewarded revive sets it again.
  if (auto pass = GameManager::GetGameLevelPassData(m_LevelID)) {
    firstPlay = pass->FirstPlay;
    pass->FirstPlay = false;
    GameManager::SaveGameLevelPassData(*pass);
  } else {
    GameManager::SaveGameLevelPassData({m_LevelID, true, std::nullopt});
  }
  m_FailData = std::make_unique<PanelPopResultFailData>();
  m_FailData->LevelId = m_LevelID;
  m_FailData->IsNoTarget = isNoTarget;
  m_FailData->Time = m_CurrentTime;
  // A win or a loss with isNoTarget set rules the shuffle out without asking the board.
  m_FailData->CanShuffle = !won && !isNoTarget && m_CardController && m_CardController->CanShuffle();
  m_FailData->Difficulty = m_GameData.DifficultyLevel;
  m_FailData->FirstPlayAndPassGame = firstPlay;
  return firstPlay;
}

void GameController::CommonGameOver(bool won) {
  const LevelTempData& temp = LevelManager::Instance().TempData();
  if (!won) {
    AnalyticsParams params = {{"l_id", m_LevelID}, {"l_time", fmt::format("{:.2f}", temp.playMin)}};
    for (auto& p : RunParams(temp)) params.push_back(p);
    const PlayerData& player = LevelManager::Instance().GetPlayerData();
    // While UnConsumeLifePowerTime is above 0 the life count is reported as -1.
    params.insert(params.end(), {{"l_failcount", FailCount(m_LevelID)},
                                 {"l_remain_card", temp.remains},
                                 {"l_firstdead", StatusManager::IsFirstDead()},
                                 {"1_remain_life", player.UnConsumeLifePowerTime > 0 ? -1 : player.LifePower},
                                 {"1_remain_diamond", player.Coins}});
    AnalyticsHook::Send("CompleteLevelFail", params);
    // Cleared after the report, which still has to mark this loss as the first.
    if (StatusManager::IsFirstDead()) StatusManager::SetIsFirstDead(false);
    return;
  }
  int wonLevel = m_LevelID;
  if (!GameManager::InHours(kCompleteIn24Hours) && !StatusManager::LevelCompleteIn24HSent()) {
    StatusManager::SetLevelCompleteIn24HSent(true);
    AnalyticsHook::Send("LevelCompleteIn24", {{"param", std::to_string(wonLevel - 1)}});
  }
  // Winning level 7 makes this 8; the number stops at one past MaxLevel.
  m_LevelID = std::min(wonLevel + 1, StatusManager::MaxLevel() + 1);
  StatusManager::SetCurrentLevel(m_LevelID);
  if (StatusManager::CurrentMaxLevel() < m_LevelID) StatusManager::SetCurrentMaxLevel(m_LevelID);
  // The turtle counts wins against the highest level just raised.
  if (TurtleDataManager::CheckInstance()) TurtleDataManager::Instance().LevelSuccess();
  LevelManager& ledger = LevelManager::Instance();
  ledger.UpdateGameLevel(true);
  ledger.LevelSuccessGetDiamond();
  // The win's coins are booked now, once: closing the app during the
  // presentation that follows can no longer lose them.
  m_WinCoins = ledger.LevelSuccessRewardDiamond();
  ledger.AddDiamondData(m_WinCoins, ResourceType::sGame, ResourceCart::Game);
  // m_WinCoins keeps the amount, since the win animation shows it after this reset.
  ledger.ResetLevelDiamond();
  GetStarNum = m_Clock.Stars();
  ledger.LevelSuccessGetLevelStar(GetStarNum);
  // Listeners get the level that is now current, not the one just won.
  EventManager::Instance().TriggerEvent(events::FinishLevel, std::vector<std::any>{m_LevelID});
  QuestReport::GameComplete(m_GameData.DifficultyLevel);
  if (TaskManager::CheckInstance()) TaskManager::Instance().UpdateTaskProgress(TaskType::FinishLevel, 1);
  auto& hooks = LevelPlayHooks::Get();
  // m_LevelID is already the next level. With an interstitialLevel of 20, (31 - 20 - 1) % 10 is 0,
  // so the offer is queued after the win of level 30. Lower levels match as well: (11 - 20 - 1) %
  // 10 is also 0.
  if (!hooks.isRemoveAd() && (m_LevelID - hooks.interstitialLevel() - 1) % kNoAdsEvery == 0)
    QueueOffer<PanelPopPackageRemoveAds>(AutoPopType::NoAdsPackage);
  // This matches right after the win of level 10.
  if (!ledger.GetPlayerData().OwnerCoinShopNewerGiftPack && m_LevelID == kBeginnerBundleLevel)
    QueueOffer<PanelPopPackageNewPlayer>(AutoPopType::NewPlayPackage);
  AnalyticsParams params = {{"l_id", m_LevelID - 1}, {"l_time", temp.playMin}};
  for (auto& p : RunParams(temp)) params.push_back(p);
  params.insert(params.end(), {{"l_failcount", FailCount(m_LevelID - 1)},
                               {"l_remain_card", temp.remains},
                               {"l_remain_time", m_Clock.Left()},
                               {"l_get_star", GetStarNum},
                               {"l_Keep_Time", m_Clock.Kept()}});
  AnalyticsHook::Send("CompleteLevelSuccess", params);
}

Routine GameController::PlaySuccessAni() {
  co_await Seconds(kWinStartDelay);
  if (m_GameUIAni) m_GameUIAni->ShowExitAni();
  isSuccessAniIng = true;
  if (m_CardController) {
    m_CardController->PrepareSettleAccountAnims();
    // The board is tested again on each pass because it can go away between frames. Pressing
    // during the clearing asks the board to finish it at once.
    while (m_CardController && m_CardController->IsClearCardIng) {
      if (input::IsDown()) m_CardController->ImmediatelearCard();
      co_await NextFrame();
    }
  }
  isSuccessAniIng = false;
  if (m_GameSuccessAnim) {
    // Group B is shown the time it kept, group A the time it had left.
    int seconds = PlayerGameModeIsB() ? m_Clock.Kept() : m_Clock.Left();
    m_GameSuccessAnim->PlaySuccessAnim(seconds, GetStarNum, m_WinCoins);
    // The wait also ends when the animation object is gone; otherwise the player would be stuck in
    // the won level.
    co_await Until([this] { return !m_GameSuccessAnim || m_GameSuccessAnim->IsSuccessAniFinish; });
    if (m_GameSuccessAnim) m_GameSuccessAnim->HideAni();
  }
  co_await Seconds(kWinLeaveDelay);
  GameWinChangeScene();
}

void GameController::GameWinChangeScene() {
  GameManager::Instance().ReduceLife();
  GameManager::Instance().CheckWinStreakData();
  GEvent_OpenHomeScene exit;
  // This value makes GameSceneExit keep the water drops, which it resets for other exits.
  exit.CurFrom = GEvent_OpenHomeScene::From::PanelSuccess;
  exit.ShowAd = true;
  exit.ShowEnterDialog = true;
  EventManager::Instance().TriggerEvent(events::GameSceneExit, exit);
}
