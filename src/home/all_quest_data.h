/*
 * Plain records that name their own fields to the JSON layer: AllQuestData passes its lists on,
 * and the elements describe themselves. The strings in Describe are the saved keys, so changing
 * one cuts it off from values stored earlier. Edits to a record reach StatusManager only through
 * UpdateSelf.
 */
#pragma once
// Quests and achievements, kept under "CurAllQuestData". The feature is
// switched off; the record is read and written all the same.
#include <cstdint>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

struct QuestUserData {
  int32_t id = 0;
  int32_t progress = 0;
  bool isCollected = false;

  void Describe(json::Fields& f) {
    f("id", id);
    f("progress", progress);
    f("isCollected", isCollected);
  }
  // Keeps id, so the entry still belongs to its quest.
  void ClearData() { progress = 0, isCollected = false; }
};

struct QuestRewardData {
  int32_t cycleType = 0;
  int32_t score = 0;
  std::vector<int32_t> rewardedList;

  void Describe(json::Fields& f) {
    f("cycleType", cycleType);
    f("score", score);
    f("rewardedList", rewardedList);
  }
  // Keeps cycleType; only the score and the claimed rewards start over.
  void ClearData() { score = 0, rewardedList.clear(); }
};

struct AchievementUserData {
  int32_t id = 0;
  int32_t progress = 0;
  int32_t level = 0;

  void Describe(json::Fields& f) {
    f("id", id);
    f("progress", progress);
    f("level", level);
  }
};

struct AllQuestData {
  static constexpr const char* kKey = "CurAllQuestData";

  // Both dates start at the epoch until a stored or new date replaces them.
  DateTime m_DayDate = DateTime::FromCivil(1970, 1, 1);
  DateTime m_WeekDate = DateTime::FromCivil(1970, 1, 1);
  std::vector<QuestUserData> questDataList;
  std::vector<QuestRewardData> questRewardDataList;
  std::vector<AchievementUserData> achievementDataList;

  void Describe(json::Fields& f) {
    f("m_DayDate", m_DayDate);
    f("m_WeekDate", m_WeekDate);
    f("questDataList", questDataList);
    f("questRewardDataList", questRewardDataList);
    f("achievementDataList", achievementDataList);
  }
  void UpdateSelf() const;
};
