#include "home/tasks/panel_task.h"

#include "framework/core/time_util.h"
#include "framework/ui/ui_manager.h"
#include "home/live_fixture.h"
#include "home/panel_get_reward.h"
#include "home/tasks/task_manager.h"

namespace {

struct PanelTaskTest : LiveFixture {
  void SetUp() override {
    LiveFixture::SetUp();
    Table("TaskConfig",
          "1_FinishLevel_1_150_2_10_100#2_UsePropHint_1_10_2_10_100#3_FinishFeedFish_1_10_2_10_100");
    Table("TaskWeekRewardConfig", "1_50_2_100#2_140_2_200#3_300_2_1#4_400_2_1#5_500_2_1");
  }
  // The reward pop-up on screen, once it waits for its tap.
  PanelGetReward* Pop() {
    Run(2.f);
    return UIManager::Instance().GetUI<PanelGetReward>();
  }
  // Taps the pop-up away and lets it fly off and close.
  void Close() {
    PanelGetReward* pop = Pop();
    ASSERT_NE(pop, nullptr);
    pop->BgBtn->GetButton().onClick();
    Run(2.f);
  }
};

TEST_F(PanelTaskTest, TwoMilestonesOfOneClaimShowInTurnAndTheMaskWaitsForBoth) {
  TaskManager::Instance().UpdateTaskProgress(TaskType::FinishLevel, 1);
  PanelTask& panel = UIManager::Instance().ShowUI<PanelTask>();
  Run(0.5f);
  int coins = Player().Coins;
  panel.TaskItems[0]->OnFnishBtnClick();
  EXPECT_TRUE(panel.Mask->ActiveSelf());
  Close();  // the task's own rewards
  Run(1.5f);
  EXPECT_EQ(Player().Coins, coins + 10 + 100);  // the first milestone alone
  Close();
  EXPECT_EQ(Player().Coins, coins + 10 + 300);
  EXPECT_TRUE(panel.Mask->ActiveSelf());
  Close();
  EXPECT_EQ(Pop(), nullptr);
  EXPECT_FALSE(panel.Mask->ActiveSelf());
  EXPECT_EQ(TaskManager::Instance().playerData()->RewardLevel, 1);
}

// The weekly bar marks where each milestone but the last is reached: the
// week's milestones here are 50, 140, 300 and 400 of 500 points.
TEST_F(PanelTaskTest, TheWeeklyBarHasATickAtEachMilestone) {
  PanelTask& panel = UIManager::Instance().ShowUI<PanelTask>();
  Run(0.5f);
  Node* bar = panel.GetNode().Find("Content/Body/WeekProgress");
  ASSERT_NE(bar, nullptr);
  float width = bar->RectSize().x;
  const float shares[] = {0.1f, 0.28f, 0.6f, 0.8f};
  for (int i = 0; i < 4; ++i) {
    Node* tick = bar->Find("Tick" + std::to_string(i + 1));
    ASSERT_NE(tick, nullptr) << "no tick " << i + 1;
    EXPECT_TRUE(tick->ActiveSelf());
    EXPECT_NEAR(tick->localPosition.x, (shares[i] - 0.5f) * width, 0.5f) << "tick " << i + 1;
  }
  EXPECT_EQ(bar->Find("Tick5"), nullptr) << "the bar's end marks the last milestone";
}

// Each milestone's reward stands under its tick (the last under the bar's
// end); the first two, 90 points apart, would touch and are pushed apart.
TEST_F(PanelTaskTest, EachMilestoneRewardStandsUnderItsTick) {
  PanelTask& panel = UIManager::Instance().ShowUI<PanelTask>();
  Run(0.5f);
  Node* bar = panel.GetNode().Find("Content/Body/WeekProgress");
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(panel.TaskWeekRewardItems.size(), 5u);
  float width = bar->RectSize().x;
  auto under = [&](int i) {
    return panel.TaskWeekRewardItems[i]->GetNode().localPosition.x - bar->localPosition.x;
  };
  auto tick = [&](int i) { return bar->Find("Tick" + std::to_string(i + 1))->localPosition.x; };
  EXPECT_NEAR(under(0), tick(0), 0.5f);
  for (int i : {2, 3}) EXPECT_NEAR(under(i), tick(i), 0.5f) << "milestone " << i + 1;
  EXPECT_NEAR(under(4), width / 2.f, 0.5f) << "the last at the bar's end";
  EXPECT_GE(under(1) - under(0), 129.f) << "crowded rewards keep apart";
  EXPECT_NEAR(under(1), tick(1), 15.f) << "and stay close to their tick";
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
