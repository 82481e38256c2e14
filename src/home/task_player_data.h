/*
 * Holds the stored task record: the day's drawn tasks, the points of the week and the time spans
 * both belong to. The panel reads its cards and its weekly bar from it.
 */
#pragma once
// Today's daily tasks and the week's points, kept under "TaskPlayerData".
// Times are whole Unix seconds.
#include <cstdint>
#include <vector>

#include "engine/core/json.h"

enum class TaskType {
  FinishLevel = 1,
  GetFishReward = 2,
  UsePropHighLight = 3,
  UsePropHint = 4,
  UsePropBombCard = 5,
  FinishFeedFish = 6,
  GetWaterDrop = 7,
  UsePropShuffle = 8,
  UsePropBomb = 9,
};

struct TaskData {
  TaskType Type = TaskType::FinishLevel;
  // A task counts as complete when this equals the Conditions of its config row.
  int32_t Progress = 0;
  int32_t Max = 0;
  bool IsGet = false;

  void Describe(json::Fields& f) {
    f("Type", Type);
    f("Progress", Progress);
    f("Max", Max);
    f("IsGet", IsGet);
  }
};

struct TaskPlayerData {
  static constexpr const char* kKey = "TaskPlayerData";

  std::vector<TaskData> TaskDatas;
  // Measured against the last milestone: 30 points with the last at 100 fill the bar to 0.3.
  int32_t WeekProgress = 0;
  int32_t RewardLevel = 0;
  int32_t WeekStartTimeStamp = 0;
  int32_t WeekEndTimeStamp = 0;
  int32_t TaskStartTimeStamp = 0;
  int32_t TaskEndTimeStamp = 0;

  void Describe(json::Fields& f) {
    f("TaskDatas", TaskDatas);
    f("WeekProgress", WeekProgress);
    f("RewardLevel", RewardLevel);
    f("WeekStartTimeStamp", WeekStartTimeStamp);
    f("WeekEndTimeStamp", WeekEndTimeStamp);
    f("TaskStartTimeStamp", TaskStartTimeStamp);
    f("TaskEndTimeStamp", TaskEndTimeStamp);
  }
};
