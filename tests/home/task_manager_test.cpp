/*
 * Checks the daily tasks and the weekly points they earn, first against the shipped tables and
 * then against small ones written in place. A claimed task pays its rewards and adds points to the
 * week, and those points make milestones due. The manager is a singleton that keeps its state
 * between calls, so a test that swaps a table calls InitTaskConfig or restarts the manager before
 * using the new rows.
 */
#include "home/tasks/task_manager.h"

#include <set>

#include "framework/core/time_util.h"
#include "home/live_fixture.h"

namespace {

struct TaskManagerTest : LiveFixture {
  TaskManager& Tasks() { return TaskManager::Instance(); }
  std::vector<TaskType> Kinds() {
    std::vector<TaskType> kinds;
    for (const TaskData& t : Tasks().playerData()->TaskDatas) kinds.push_back(t.Type);
    return kinds;
  }
};

TEST_F(TaskManagerTest, ShippedTablesFitTheWeek) {
  const auto& rows = Tasks().TaskConfigDatas();
  std::set<TaskType> kinds;
  // Late kinds may sit in the table but not as fixed rows, and at least three other kinds must
  // remain, enough for a full draw without them.
  int drawable = 0, largestPoints = 0;
  for (const TaskConfigData& row : rows) {
    EXPECT_TRUE(kinds.insert(row.Task_Name).second) << "one row a kind";
    EXPECT_NE(row.Task_Name, TaskType::UsePropShuffle);
    EXPECT_NE(row.Task_Name, TaskType::UsePropBomb);
    bool late = row.Task_Name == TaskType::UsePropHighLight || row.Task_Name == TaskType::UsePropBombCard ||
                row.Task_Name == TaskType::GetWaterDrop;
    if (late) EXPECT_NE(row.Weight, TaskConfigData::kFixedWeight);
    EXPECT_LE(row.RewardList.size(), 2u);
    drawable += !late;
    largestPoints = std::max(largestPoints, row.PointsEarned);
  }
  EXPECT_GE(drawable, 3);
  const auto& weeks = Tasks().TaskWeekRewardConfigDatas();
  ASSERT_EQ(weeks.size(), 5u);
  EXPECT_EQ(weeks[0].RewardList.front().TypeId, kRewardCoinsCode);
  // A claim adds at most largestPoints, so gaps this wide keep it from reaching two milestones at
  // once: with 20 points at most and milestones at 40 and 60, a week at 39 gets no further than
  // 59.
  for (size_t i = 1; i < weeks.size(); ++i)
    EXPECT_GE(weeks[i].Integral_Reached - weeks[i - 1].Integral_Reached, largestPoints);
  EXPECT_EQ(Tasks().playerData()->TaskDatas.size(), 3u);
}

TEST_F(TaskManagerTest, FirstDrawSetsPeriodAndWeekFromTheDeviceClock) {
  int now = TimeUtil::GetNowTimeStamp();
  const TaskPlayerData& data = *Tasks().playerData();
  EXPECT_EQ(data.TaskEndTimeStamp, now + 86400);
  EXPECT_EQ(data.WeekEndTimeStamp, now + 7 * 86400);
  EXPECT_EQ(data.RewardLevel, -1);
  EXPECT_EQ(Kinds().front(), TaskType::FinishLevel);  // the fixed row
}

TEST_F(TaskManagerTest, DrawTakesFixedRowsThenDistinctPooledKindsAndFewerWhenThePoolIsShort) {
  struct Case {
    const char* table;
    size_t tasks;
  };
  const Case cases[] = {
      {"1_1_1_1_2_1_100#2_2_1_1_2_1_100#3_4_1_1_2_1_100#4_6_1_1_2_1_100", 3},
      {"1_1_1_1_2_1_5#2_9_1_1_2_1_5#3_2_1_1_2_1_5", 2},  // UsePropBomb never drawn
      {"1_FinishLevel_1_1_2_1_5", 1},
  };
  for (const Case& c : cases) {
    Table("TaskConfig", c.table);
    Tasks().InitTaskConfig();
    // The draw is random, so each table is drawn twenty times. Four rows still give three tasks,
    // and a single row gives one task, not a repeat.
    for (int i = 0; i < 20; ++i) {
      std::vector<TaskType> drawn = Tasks().RandomTodayTask();
      ASSERT_EQ(drawn.size(), c.tasks) << c.table;
      EXPECT_EQ(std::set<TaskType>(drawn.begin(), drawn.end()).size(), drawn.size());
      for (TaskType t : drawn) EXPECT_NE(Tasks().GetTaskConfigOfType(t), nullptr);
    }
  }
}

TEST_F(TaskManagerTest, ProgressCapsClaimGrantsAndTheRedPointCounts) {
  // Fields run id, kind, target, points, reward types, reward amounts and weight. Commas pair up
  // several rewards: 2,111 with 60,1 pays 60 coins and one bomb card.
  Table("TaskConfig",
        "1_FinishLevel_3_20_2,111_60,1_100#2_GetWaterDrop_12_20_102_1_100#3_UsePropHint_2_15_2_50_100");
  Restart<TaskManager>();
  int coins = Player().Coins, bombs = Player().BombCardPropCount;
  Tasks().UpdateTaskProgress(TaskType::GetWaterDrop, 5);
  Tasks().UpdateTaskProgress(TaskType::GetWaterDrop, 10);
  Tasks().UpdateTaskProgress(TaskType::FinishLevel, 3);
  Tasks().UpdateTaskProgress(TaskType::GetFishReward, 1);  // not today's
  // 5 + 10 stops at the target of 12. Two tasks are now finished but unclaimed, hence two red
  // points; the kind that was not drawn adds none.
  EXPECT_EQ(Tasks().GetTaskPlayerData(TaskType::GetWaterDrop)->Progress, 12);
  EXPECT_EQ(Tasks().GetRedPointNum(), 2);
  Tasks().FinishTask(TaskType::FinishLevel);
  EXPECT_EQ(Tasks().GetRedPointNum(), 1);
  EXPECT_EQ(Player().Coins, coins + 60);
  EXPECT_EQ(Player().BombCardPropCount, bombs + 1);
  EXPECT_EQ(Tasks().playerData()->WeekProgress, 20);
  EXPECT_EQ(Count("DailyQuest1"), 1);
  Restart<TaskManager>();  // a restart reads the same day back
  EXPECT_TRUE(Tasks().GetTaskPlayerData(TaskType::FinishLevel)->IsGet);
  EXPECT_EQ(Tasks().playerData()->WeekProgress, 20);
}

TEST_F(TaskManagerTest, NextDrawAfterTheLastMilestoneStartsThePointsOverWithinTheWeek) {
  TaskPlayerData& data = *Tasks().playerData();
  data.WeekProgress = 400;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Tasks().IsWeekRewardDue(i));
    Tasks().GetWeekReward(i);
  }
  EXPECT_FALSE(Tasks().IsWeekRewardDue(4));
  int weekEnd = data.WeekEndTimeStamp;
  // One day ends the daily period but not the seven-day week. With the fifth milestone claimed,
  // the redraw clears the points and RewardLevel while the week keeps its end.
  Clock::Get().Skip(86400);
  Tasks().InitPlayData();
  EXPECT_EQ(Tasks().playerData()->WeekProgress, 0);
  EXPECT_EQ(Tasks().playerData()->RewardLevel, -1);
  EXPECT_EQ(Tasks().playerData()->WeekEndTimeStamp, weekEnd);
  EXPECT_EQ(Last("WeeklyPrize"), (AnalyticsParams{{"param", "5"}}));
}

}  // namespace
