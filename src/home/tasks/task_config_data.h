#pragma once
// The rows of the two task tables: one daily task kind with its target,
// points and rewards, and one milestone of the weekly points bar.
#include <vector>

#include "home/reward_data.h"
#include "home/task_player_data.h"

struct TaskConfigData {
  // A row of this weight is drawn every day; any other weight joins the pool.
  static constexpr int kFixedWeight = 100;

  int Id = 0;
  TaskType Task_Name = TaskType::FinishLevel;
  int Conditions = 0;
  int PointsEarned = 0;
  std::vector<RewardData> RewardList;
  int Weight = 0;
};

struct TaskWeekRewardConfigData {
  int Id = 0;
  int Integral_Reached = 0;
  std::vector<RewardData> RewardList;
};
