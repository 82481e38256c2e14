#pragma once
// The daily tasks and the weekly points: the two tables, the stored record,
// the daily draw of three tasks, progress counting, claims, milestone grants
// and the count of tasks ready to claim. A persistent singleton set up by the
// boot after the sign-in; other features report progress to it.
#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "home/tasks/task_config_data.h"

class TaskManager : public MonoSingleton<TaskManager> {
 public:
  static constexpr int kDailyTaskCount = 3;
  // The milestone whose claim starts the week over at the next draw.
  static constexpr int kLastMilestone = 4;

  bool isUnlock() const;
  bool InitActive();
  void InitTaskConfig();
  void InitPlayData();
  std::vector<TaskType> RandomTodayTask() const;

  const TaskConfigData* GetTaskConfigOfType(TaskType type) const;
  TaskData* GetTaskPlayerData(TaskType type);
  void UpdateTaskProgress(TaskType type, int amount);
  void UpdateTaskProgress(TaskData& task, int amount);
  void FinishTask(TaskType type);
  static void GetReward(const RewardData& reward);
  void GetWeekReward(int position);
  bool IsWeekRewardDue(int position) const;
  void AnalyticsSendEvent(TaskType type) const;
  int GetRedPointNum() const;
  int TaskRemainTime() const;
  int TaskWeekRemainTime() const;
  void SavePlayerData();

  // Null until the first set-up.
  TaskPlayerData* playerData() { return m_PlayerData ? &*m_PlayerData : nullptr; }
  const std::vector<TaskConfigData>& TaskConfigDatas() const { return taskConfigDatas; }
  const std::vector<TaskWeekRewardConfigData>& TaskWeekRewardConfigDatas() const {
    return taskWeekRewardConfigDatas;
  }

 protected:
  void OnInit() override { InitActive(); }

 private:
  void LoadTaskTable();
  void LoadWeekTable();

  std::vector<TaskConfigData> taskConfigDatas;
  std::vector<TaskWeekRewardConfigData> taskWeekRewardConfigDatas;
  std::optional<TaskPlayerData> m_PlayerData;
  std::vector<TaskType> excludeType{TaskType::UsePropBomb};
};
