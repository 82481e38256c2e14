#include "home/tasks/panel_task.h"

#include "framework/core/time_util.h"
#include "framework/ui/ui_manager.h"
#include "home/live_fixture.h"
#include "home/reward_pop_hook.h"
#include "home/tasks/task_manager.h"

namespace {

struct PanelTaskTest : LiveFixture {
  std::vector<RewardPopRequest> pops;
  void SetUp() override {
    LiveFixture::SetUp();
    Table("TaskConfig",
          "1_FinishLevel_1_150_2_10_100#2_UsePropHint_1_10_2_10_100#3_FinishFeedFish_1_10_2_10_100");
    Table("TaskWeekRewardConfig", "1_50_2_100#2_140_2_200#3_300_2_1#4_400_2_1#5_500_2_1");
    RewardPopHook() = [this](RewardPopRequest r) { pops.push_back(std::move(r)); };
  }
  void TearDown() override {
    RewardPopHook() = nullptr;
    LiveFixture::TearDown();
  }
  void Close(size_t i) {
    if (pops[i].onClick) pops[i].onClick();
    if (pops[i].onClose) pops[i].onClose();
  }
};

TEST_F(PanelTaskTest, TwoMilestonesOfOneClaimShowInTurnAndTheMaskWaitsForBoth) {
  TaskManager::Instance().UpdateTaskProgress(TaskType::FinishLevel, 1);
  PanelTask& panel = UIManager::Instance().ShowUI<PanelTask>();
  Run(0.5f);
  int coins = Player().Coins;
  panel.TaskItems[0]->OnFnishBtnClick();
  ASSERT_EQ(pops.size(), 1u);  // the task's own rewards
  EXPECT_TRUE(panel.Mask->ActiveSelf());
  Close(0);
  Run(1.5f);
  ASSERT_EQ(pops.size(), 2u);  // the first milestone alone
  EXPECT_EQ(Player().Coins, coins + 10 + 100);
  Close(1);
  ASSERT_EQ(pops.size(), 3u);
  EXPECT_EQ(Player().Coins, coins + 10 + 300);
  EXPECT_TRUE(panel.Mask->ActiveSelf());
  Close(2);
  EXPECT_FALSE(panel.Mask->ActiveSelf());
  EXPECT_EQ(TaskManager::Instance().playerData()->RewardLevel, 1);
}

TEST_F(PanelTaskTest, OpeningAfterTheWeekEndedShowsTheNewWeekAndStaysOpen) {
  TaskManager::Instance();
  Clock::Get().Skip(8 * 86400);
  UIManager::Instance().ShowUI<PanelTask>();
  Run(2.f);
  EXPECT_NE(UIManager::Instance().GetUI<PanelTask>(), nullptr);
  EXPECT_GT(TaskManager::Instance().TaskWeekRemainTime(), 6 * 86400);
  EXPECT_GT(TaskManager::Instance().TaskRemainTime(), 86000);
}

}  // namespace
