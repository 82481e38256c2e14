// Draws each live-feature dialog as it stands on a fresh save and writes it
// to the test's temporary folder, so that the layouts can be looked at and
// compared with the reference pictures; fails on any sprite the layouts ask
// for and the art lacks.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/host/app.h"
#include "framework/ui/ui_manager.h"
#include "home/dormant/panel_pop_coin_shop_product.h"
#include "home/live_fixture.h"
#include "home/panel_home.h"
#include "home/signin/daily_reward_manager.h"
#include "home/signin/panel_pop_daily_claim_reward.h"
#include "home/signin/panel_pop_daily_reward.h"
#include "home/tasks/panel_task.h"
#include "home/tasks/task_manager.h"
#include "home/winstreak/panel_pop_win_streak.h"

namespace {

struct LivePictures : LiveFixture {
  static void SetUpTestSuite() {
    opened = host::App::Get().Open(
        {.size = {540, 960}, .headless = true, .atlasDir = std::string(LUMBREL_BUILD_ASSETS) + "/Atlases"});
  }
  void SetUp() override {
    if (!opened) GTEST_SKIP() << "no GL ES 3.0 here";
    LiveFixture::SetUp();
    missingBefore = gfx::MissingCount();
  }
  void Picture(const std::string& name, float after = 1.5f) {
    Run(after);
    host::App::Get().DrawFrame();
    auto dir = std::filesystem::path(::testing::TempDir()) / "live_pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(gfx::Renderer::Get().Capture((dir / (name + ".png")).string()));
    EXPECT_EQ(gfx::MissingCount(), missingBefore) << name;
  }
  static inline bool opened = false;
  int missingBefore = 0;
};

TEST_F(LivePictures, SignIn) {
  DailyRewardManager::Instance();
  UIManager::Instance().ShowUI<PanelPopDailyReward>();
  Picture("signin_day1");
  UIManager::Instance().CloseUI<PanelPopDailyReward>();
  Run(1.f);
  PanelPopDailyClaimRewardData data;
  data.m_DailyConfig = DailyRewardManager::Instance().GetDailyConfigList()[6];
  UIManager::Instance().ShowUI<PanelPopDailyClaimReward>(data);
  Picture("signin_claim_opening", 0.55f);
  Picture("signin_claim", 1.f);
}

TEST_F(LivePictures, Tasks) {
  TaskManager& tasks = TaskManager::Instance();
  tasks.UpdateTaskProgress(TaskType::FinishLevel, 3);
  UIManager::Instance().ShowUI<PanelTask>();
  Picture("tasks");
}

// The claim screen of a bought bundle: its contents settled, then on their
// way to the counters.
TEST_F(LivePictures, CoinShopProduct) {
  PanelPopCoinShopProductData data;
  data.IapID = "lbr_bundle_10";
  UIManager::Instance().ShowUI<PanelPopCoinShopProduct>(data);
  Picture("coin_shop_product_shown", 0.9f);
  Picture("coin_shop_product_flying", 0.5f);
}

// The streak dialog's trophy changing to silver, its burst under way.
TEST_F(LivePictures, WinStreakTrophyBurst) {
  auto& dialog = UIManager::Instance().ShowUI<PanelPopWinStreak>();
  Run(1.f);
  dialog.CountChallengesTrophyAnim->PlayChangeAnim(3);
  Picture("win_streak_burst", 0.15f);
  Picture("win_streak_burst_late", 0.3f);
}

// The home screen with the experience mark halfway along its path.
TEST_F(LivePictures, ExperienceFlight) {
  StatusManager::SetCurrentMaxLevel(5);
  PanelHome& home = PanelHome::Build(*screen);
  Run(1.f);
  home.DoPlayerLevelExpAni();
  Picture("experience_flight", 1.35f);
}

}  // namespace
