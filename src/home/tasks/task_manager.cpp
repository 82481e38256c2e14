/*
 * Runs the daily tasks and weekly points from two config tables and one stored record. InitActive
 * loads the tables before the record, because drawing the day's tasks reads the table rows.
 * Progress reports enter through UpdateTaskProgress, a claim through FinishTask turns the row's
 * points into weekly progress, and that progress makes milestones due for GetWeekReward. The
 * methods that change the record save it as part of the change, which matters because InitPlayData
 * replaces the copy in memory with the stored one.
 */
#include "home/tasks/task_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_util.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "home/config_table.h"

namespace {

constexpr int kTaskDays = 1;
constexpr int kWeekDays = 7;

constexpr std::array<std::pair<std::string_view, TaskType>, 9> kTaskNames{{
    {"FinishLevel", TaskType::FinishLevel},
    {"GetFishReward", TaskType::GetFishReward},
    {"UsePropHighLight", TaskType::UsePropHighLight},
    {"UsePropHint", TaskType::UsePropHint},
    {"UsePropBombCard", TaskType::UsePropBombCard},
    {"FinishFeedFish", TaskType::FinishFeedFish},
    {"GetWaterDrop", TaskType::GetWaterDrop},
    {"UsePropShuffle", TaskType::UsePropShuffle},
    {"UsePropBomb", TaskType::UsePropBomb},
}};

// Accepts a kind by name first, then by number. A number counts only when it equals a kind listed
// in kTaskNames, so a stray one gives nullopt instead of an enum value outside the list.
std::optional<TaskType> ParseTaskType(std::string_view field) {
  for (const auto& [name, type] : kTaskNames)
    if (name == field) return type;
  std::optional<int> number = ConfigTable::Int(field);
  for (const auto& [name, type] : kTaskNames)
    if (number && static_cast<int>(type) == *number) return type;
  return std::nullopt;
}

// Periods run from the moment of the call: with 1 day, a draw at 15:00 UTC ends at 15:00 UTC the
// next day, not at midnight.
int DeviceStampPlusDays(int days) { return TimeUtil::GetNowTimeStamp(Clock::Get().UtcNow().AddDays(days)); }

}  // namespace

bool TaskManager::isUnlock() const { return StatusManager::CurrentMaxLevel() >= 0; }

bool TaskManager::InitActive() {
  // Once a record is loaded, a repeated call neither reloads the tables nor draws again. While
  // locked nothing is set, so a later call can still do the set-up.
  if (!isUnlock() || m_PlayerData) return false;
  InitTaskConfig();
  InitPlayData();
  return true;
}

void TaskManager::InitTaskConfig() {
  LoadTaskTable();
  LoadWeekTable();
}

void TaskManager::LoadTaskTable() {
  taskConfigDatas.clear();
  std::optional<std::string> text = ConfigTable::Load("TaskConfig", true);
  if (!text) return;
  for (const ConfigTable::Record& r : ConfigTable::Records(*text)) {
    std::optional<int> id, conditions, points, weight;
    std::optional<TaskType> type;
    // A row of any other length leaves the optionals empty and is skipped by the same test that
    // catches an unreadable number.
    if (r.size() == 7) {
      id = ConfigTable::Int(r[0]);
      type = ParseTaskType(r[1]);
      conditions = ConfigTable::Int(r[2]);
      points = ConfigTable::Int(r[3]);
      weight = ConfigTable::Int(r[6]);
    }
    if (!id || !type || !conditions || !points || !weight) {
      ConfigTable::Skip("TaskConfig", r, "expected id_kind_target_points_kinds_counts_weight");
      continue;
    }
    TaskConfigData row{
        .Id = *id, .Task_Name = *type, .Conditions = *conditions, .PointsEarned = *points, .Weight = *weight};
    // A reward mismatch keeps the row with an empty reward list, so the task can still be drawn
    // and still earns its points.
    if (auto rewards = ConfigTable::Rewards(r[4], r[5]))
      row.RewardList = std::move(*rewards);
    else
      logging::Error("TaskConfigData : Id = {0} ==> Reward type counts != num counts!", row.Id);
    taskConfigDatas.push_back(std::move(row));
  }
}

// Milestones are addressed by their position in this vector, not by Id, so a skipped row moves the
// ones after it down by one.
void TaskManager::LoadWeekTable() {
  taskWeekRewardConfigDatas.clear();
  std::optional<std::string> text = ConfigTable::Load("TaskWeekRewardConfig", true);
  if (!text) return;
  for (const ConfigTable::Record& r : ConfigTable::Records(*text)) {
    std::optional<int> id, reached;
    if (r.size() == 4) {
      id = ConfigTable::Int(r[0]);
      reached = ConfigTable::Int(r[1]);
    }
    if (!id || !reached) {
      ConfigTable::Skip("TaskWeekRewardConfig", r, "expected id_points_kinds_counts");
      continue;
    }
    TaskWeekRewardConfigData row{.Id = *id, .Integral_Reached = *reached};
    if (auto rewards = ConfigTable::Rewards(r[2], r[3]))
      row.RewardList = std::move(*rewards);
    else
      logging::Error("TaskWeekRewardConfigData : Id = {0} ==> Reward type counts != num counts!", row.Id);
    taskWeekRewardConfigDatas.push_back(std::move(row));
  }
}

void TaskManager::InitPlayData() {
  m_PlayerData = *StatusManager::TaskPlayerData();
  TaskPlayerData& data = *m_PlayerData;
  int now = TimeUtil::GetNowTimeStamp();
  if (now >= data.TaskEndTimeStamp) {
    data.TaskDatas.clear();
    // Drawn kinds come from rows of the loaded table, so the lookup here cannot return null.
    for (TaskType type : RandomTodayTask())
      data.TaskDatas.push_back({.Type = type, .Progress = 0, .Max = GetTaskConfigOfType(type)->Conditions});
    data.TaskStartTimeStamp = now;
    data.TaskEndTimeStamp = DeviceStampPlusDays(kTaskDays);
    // RewardLevel is the position of the last milestone granted, counted from 0, so 4 is the
    // fifth. After that one, a new day starts the points over but leaves the week's end stamp
    // where it was.
    if (data.RewardLevel == kLastMilestone) {
      data.WeekProgress = 0;
      data.RewardLevel = -1;
    }
    SavePlayerData();
  }
  // Tested apart from the day, as either period can end alone. Setting -1 opens position 0 again,
  // since IsWeekRewardDue wants RewardLevel below the position.
  if (now >= data.WeekEndTimeStamp) {
    data.WeekProgress = 0;
    data.RewardLevel = -1;
    data.WeekStartTimeStamp = now;
    data.WeekEndTimeStamp = DeviceStampPlusDays(kWeekDays);
    SavePlayerData();
  }
}

// Fixed rows fill the day first and random picks take what is left: with two fixed kinds and five
// ordinary ones, both fixed kinds come and one of the five joins them.
std::vector<TaskType> TaskManager::RandomTodayTask() const {
  std::vector<TaskType> drawn;
  std::vector<TaskType> pool;
  for (const TaskConfigData& row : taskConfigDatas) {
    bool taken = std::find(drawn.begin(), drawn.end(), row.Task_Name) != drawn.end();
    bool pooled = std::find(pool.begin(), pool.end(), row.Task_Name) != pool.end();
    // Fixed rows are taken in table order and are not held back by excludeType. A kind pooled by
    // an earlier row must leave the pool here, or the random draw could pick it a second time.
    if (row.Weight == TaskConfigData::kFixedWeight && drawn.size() < kDailyTaskCount && !taken) {
      drawn.push_back(row.Task_Name);
      std::erase(pool, row.Task_Name);
    } else if (!taken && !pooled &&
               std::find(excludeType.begin(), excludeType.end(), row.Task_Name) == excludeType.end()) {
      pool.push_back(row.Task_Name);
    }
  }
  // A pool too small for three tasks gives fewer tasks, never a kind
  // without a row.
  while (drawn.size() < kDailyTaskCount && !pool.empty()) {
    size_t pick = static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(pool.size())));
    drawn.push_back(pool[pick]);
    // Removing the pick keeps the day's kinds distinct.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return drawn;
}

// The first row of a kind wins if the table repeats it. The pointer holds only until the table is
// loaded again.
const TaskConfigData* TaskManager::GetTaskConfigOfType(TaskType type) const {
  for (const TaskConfigData& row : taskConfigDatas)
    if (row.Task_Name == type) return &row;
  return nullptr;
}

// The pointer reaches into the live record: a change made through it needs SavePlayerData, and it
// must not be kept across InitPlayData, which replaces the record.
TaskData* TaskManager::GetTaskPlayerData(TaskType type) {
  if (!m_PlayerData) return nullptr;
  for (TaskData& task : m_PlayerData->TaskDatas)
    if (task.Type == type) return &task;
  return nullptr;
}

void TaskManager::UpdateTaskProgress(TaskType type, int amount) {
  if (!m_PlayerData) return;
  for (TaskData& task : m_PlayerData->TaskDatas)
    if (task.Type == type && !task.IsGet) UpdateTaskProgress(task, amount);
}

void TaskManager::UpdateTaskProgress(TaskData& task, int amount) {
  // With Max 5, Progress 4 and amount 3 this stores 5. GetRedPointNum tests for equality with the
  // target, so an overshoot would not be counted as ready.
  task.Progress = std::min(task.Max, task.Progress + amount);
  SavePlayerData();
  EventManager::Instance().TriggerEvent(events::RefreshTaskRedPoint);
}

// Pays without testing Progress or IsGet, so the caller must know that the task is complete and
// unclaimed. A kind absent from the day's list or from the table changes nothing.
void TaskManager::FinishTask(TaskType type) {
  TaskData* task = GetTaskPlayerData(type);
  const TaskConfigData* row = GetTaskConfigOfType(type);
  if (!task || !row) return;
  task->IsGet = true;
  for (const RewardData& reward : row->RewardList) GetReward(reward);
  m_PlayerData->WeekProgress += row->PointsEarned;
  // One save stores the claimed flag and the week's points together.
  SavePlayerData();
  EventManager::Instance().TriggerEvent(events::RefreshTaskRedPoint);
  AnalyticsSendEvent(type);
}

// A type id that is neither the coins code nor a prop adds nothing.
void TaskManager::GetReward(const RewardData& reward) {
  LevelManager& ledger = LevelManager::Instance();
  if (reward.TypeId == kRewardCoinsCode)
    ledger.AddDiamond(reward.Num, ResourceType::sGame, ResourceCart::Game, true, true, false);
  else if (reward.IsPropReward())
    ledger.UpdatePropsData(static_cast<PropType>(reward.TypeId), reward.Num, false, false,
                           ResourceType::eReward, ResourceCart::WaterDropActive);
}

bool TaskManager::IsWeekRewardDue(int position) const {
  if (!m_PlayerData || position < 0 || position >= static_cast<int>(taskWeekRewardConfigDatas.size()))
    return false;
  // RewardLevel works as a high-water mark: at 1, positions 0 and 1 are closed and 2 is due once
  // its points are reached. Granting 2 before 0 would close 0 unpaid, so grants must go in
  // ascending order.
  return m_PlayerData->WeekProgress >= taskWeekRewardConfigDatas[position].Integral_Reached &&
         m_PlayerData->RewardLevel < position;
}

// Checks only the record and the range; callers ask IsWeekRewardDue first.
void TaskManager::GetWeekReward(int position) {
  if (!m_PlayerData || position < 0 || position >= static_cast<int>(taskWeekRewardConfigDatas.size())) return;
  for (const RewardData& reward : taskWeekRewardConfigDatas[position].RewardList) GetReward(reward);
  m_PlayerData->RewardLevel = position;
  SavePlayerData();
  AnalyticsHook::Send("WeeklyPrize", {{"param", std::to_string(position + 1)}});
}

// Reports the task's place in the day's list, so the second task sends DailyQuest2 whatever its
// kind. The record is read unchecked, as FinishTask has already found a task in it.
void TaskManager::AnalyticsSendEvent(TaskType type) const {
  const auto& tasks = m_PlayerData->TaskDatas;
  for (size_t i = 0; i < tasks.size() && i < kDailyTaskCount; ++i)
    if (tasks[i].Type == type) return AnalyticsHook::Send("DailyQuest" + std::to_string(i + 1));
}

int TaskManager::GetRedPointNum() const {
  if (!m_PlayerData) return 0;
  int n = 0;
  for (const TaskData& task : m_PlayerData->TaskDatas) {
    const TaskConfigData* row = GetTaskConfigOfType(task.Type);
    if (!task.IsGet && row && task.Progress == row->Conditions) ++n;
  }
  return n;
}

// Drops to zero or below once the day is over, until InitPlayData draws again; 0 also stands for
// no record.
int TaskManager::TaskRemainTime() const {
  return m_PlayerData ? m_PlayerData->TaskEndTimeStamp - TimeUtil::GetNowTimeStamp() : 0;
}

int TaskManager::TaskWeekRemainTime() const {
  return m_PlayerData ? m_PlayerData->WeekEndTimeStamp - TimeUtil::GetNowTimeStamp() : 0;
}

void TaskManager::SavePlayerData() {
  if (m_PlayerData) StatusManager::SetTaskPlayerData(*m_PlayerData);
}
