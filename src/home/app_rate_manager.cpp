/*
 * Decides from one cached record whether a rating offer is due. GetRateDate loads the cache on
 * first use, SaveRateDate replaces cache and prefs together, and Reset makes the next read load
 * again. Callers get copies, so a change counts only once saved.
 */
#include "home/app_rate_manager.h"

#include <memory>
#include <optional>

#include "engine/core/clock.h"
#include "framework/core/time_center.h"
#include "framework/data/player_prefs_util.h"

namespace {
constexpr int kFirstAbove = 15;
constexpr int kLevelsBetween = 50;
constexpr int kDaysSecond = 2;
constexpr int kDaysThird = 6;

std::optional<RateLogicData>& Cache() {
  static std::optional<RateLogicData> data;
  return data;
}

// Whole days from the start (local midnight) of the day of `stamp` to now.
int DaysSince(int stamp) {
  double offset = static_cast<double>(Clock::Get().LocalOffsetSeconds());
  DateTime localDay = DateTime::FromUnixSeconds(stamp + offset).Date();
  DateTime dayStartUtc = localDay.AddSeconds(-offset);
  DateTime now = TimeCenter::Instance().Now();
  // The cast drops the part day: a stamp at 23:00 seen at 01:00 the next day is 25 hours from its
  // midnight, so 1.
  return static_cast<int>(now.SecondsSince(dayStartUtc) / 86400.0);
}
}  // namespace

RateLogicData AppRateManager::GetRateDate() {
  if (!Cache()) Cache() = *PlayerPrefsUtil::Get<RateLogicData>(kKey, std::make_shared<RateLogicData>());
  return *Cache();
}

int AppRateManager::GetNowCount() { return GetRateDate().Count; }

void AppRateManager::SaveRateDate(const RateLogicData& data) {
  Cache() = data;
  PlayerPrefsUtil::Set(kKey, data);
}

void AppRateManager::Reset() { Cache().reset(); }

bool AppRateManager::JudgeShowAppRate(int levelId) {
  if (!IsPlayLevelOnce) return false;
  RateLogicData data = GetRateDate();
  if (data.IsRate) return false;
  int days = DaysSince(data.TimeStamp);
  switch (data.Count) {
    case 0:
      return levelId > kFirstAbove;
    case 1:
      // Both limits are strict: with a stored level of 20, level 71 passes and 70 does not, and
      // days must be at least 3.
      return days > kDaysSecond && levelId - data.LevelId > kLevelsBetween;
    case 2:
      return days > kDaysThird && levelId - data.LevelId > kLevelsBetween;
    default:
      return false;
  }
}
