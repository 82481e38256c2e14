/*
 * Fills the function slots through which the boot, the home screen and level play reach the live
 * features. Most of the work here is storing lambdas: each looks up its singleton when it is
 * called, so a manager is not needed while the slots are being filled. InstallLiveFeatures runs
 * the four steps, three of them on the shared HomeHooks table.
 */
#include "home/live_install.h"

#include "framework/data/level_manager.h"
#include "framework/startup/enter_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/home_hooks.h"
#include "home/panel_home.h"
#include "home/signin/daily_reward_manager.h"
#include "home/signin/panel_pop_daily_reward.h"
#include "home/stars/home_btn_level_star.h"
#include "home/stars/level_star_manager.h"
#include "home/tasks/home_btn_task.h"
#include "home/tasks/task_manager.h"
#include "home/waterdrop/water_drop_active_manager.h"
#include "home/waterdrop/water_in_home_item.h"
#include "home/winstreak/panel_pop_win_streak.h"
#include "home/winstreak/win_streak_manager.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_dialogs.h"

namespace {
void InstallManagers() {
  // The Instance call is what matters in these entries: it brings the manager into being when the
  // boot runs the entry, and the returned reference is dropped.
  EnterManager::SetManagerInit("WaterDropActiveManager", [] { WaterDropActiveManager::Instance(); });
  EnterManager::SetManagerInit("LevelStarManager", [] { LevelStarManager::Instance(); });
  EnterManager::SetManagerInit("DailyRewardManager", [] { DailyRewardManager::Instance(); });
  EnterManager::SetManagerInit("TaskManager", [] { TaskManager::Instance(); });
  EnterManager::SetManagerInit("WinStreakManager", [] { WinStreakManager::Instance(); });
  // The streak manager resets level play's streak through this slot, which spares it a dependency
  // on GameManager.
  WinStreakManager::resetWinStreakData = [](bool clear) {
    GameManager::Instance().ResetWinStreakData(clear);
  };
}

void InstallSignIn(HomeHooks& hooks) {
  // Captures nothing, so the hooks below can each hold a copy that outlives this function.
  auto daily = []() -> DailyRewardManager& { return DailyRewardManager::Instance(); };
  hooks.initDailySignIn = [daily] { daily().InitDailySignIn(); };
  hooks.isTodaySigned = [daily] { return daily().IsTodaySigned(); };
  hooks.isPlayedGame = [daily] { return daily().IsPlayedGame(); };
  hooks.canShowDailyDialog = [daily] { return daily().CanShowDailyDialog(); };
  hooks.setCanShowDailyDialog = [daily](bool show) { daily().SetCanShowDailyDialog(show); };
  hooks.dailyRefreshRemainTime = [daily] { return daily().GetRefreshRemainTime(); };
  hooks.openDailyReward = [](Node& playButton) {
    PanelPopDailyRewardData data;
    // The dialog is told which button the home screen passed in, so the caller's node must exist
    // when the hook runs.
    data.m_Btn = playButton;
    UIManager::Instance().ShowUI<PanelPopDailyReward>(data);
  };
}

void InstallWinStreak(HomeHooks& hooks) {
  hooks.winStreakRemainTime = [] { return WinStreakManager::Instance().ActiveRemainTime(); };
  hooks.winStreakNewSeason = [] { WinStreakManager::Instance().RefreshNewSeason(); };
  hooks.openWinStreak = [] {
    // GameManager checks the streak data before the dialog opens, so the panel is shown after that
    // check.
    GameManager::Instance().CheckWinStreakData();
    UIManager::Instance().ShowUI<PanelPopWinStreak>();
  };
  // Level play's way in skips the check above and passes a callback for the dialog's closing.
  LevelDialogs::Get().openWinStreak = [](std::function<void()> closed) {
    UICallbacks callbacks;
    callbacks.onCloseed = Callback<>(std::move(closed));
    UIManager::Instance().ShowUI<PanelPopWinStreak>(nullptr, std::move(callbacks));
  };
}

void InstallWidgets(HomeHooks& hooks) {
  // The builders are appended, so a second install would add each widget twice, whereas the hooks
  // assigned by name would just be replaced. Each one dereferences its slot, which the panel must
  // have made before it runs the list.
  hooks.widgets.emplace_back([](PanelHome& home) { HomeBtnTask::Build(*home.TaskSlot); });
  hooks.widgets.emplace_back([](PanelHome& home) { HomeBtnLevelStar::Build(*home.LevelStarSlot); });
  hooks.widgets.emplace_back([](PanelHome& home) { WaterInHomeItem::Build(*home.WaterDropSlot); });
  hooks.taskHasRedPoint = [] { return TaskManager::Instance().GetRedPointNum() > 0; };
}
}  // namespace

void InstallLiveFeatures() {
  InstallManagers();
  HomeHooks& hooks = HomeHooks::Get();
  InstallSignIn(hooks);
  InstallWinStreak(hooks);
  InstallWidgets(hooks);
}
