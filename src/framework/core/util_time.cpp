/*
 * Works out second counts, a calendar-week test and short duration texts. Nothing here keeps
 * state, and only the argument-less stamp reads the clock.
 */
#include "framework/core/util_time.h"

#include "engine/core/clock.h"

namespace Dorvane::Util {
namespace {
const DateTime kLivesEpoch = DateTime::FromCivil(2021, 1, 1);
}  // namespace

int32_t Timestamp() { return TimestampAt(Clock::Get().LocalNow()); }

int32_t TimestampAt(DateTime local) {
  return static_cast<int32_t>((local.ticks - kLivesEpoch.ticks) / DateTime::kTicksPerSecond);
}

bool InSameWeek(DateTime base, DateTime target) {
  // DayOfWeek gives Sunday as 0. Taken as 7, it steps back six days to its own week's Monday; left
  // at 0, it would land on the next one.
  int weekday = base.DayOfWeek() == 0 ? 7 : base.DayOfWeek();
  DateTime monday = base.Date().AddDays(1 - weekday);
  DateTime nextMonday = monday.AddDays(7);
  return target >= monday && target < nextMonday;
}

std::string ConvertTime(int s) {
  if (s < 3600) {
    std::string out = std::to_string(s % 3600 / 60) + "m";
    return s % 60 >= 1 ? out + " " + std::to_string(s % 60) + "s" : out;
  }
  if (s < 86400) {
    std::string out = std::to_string(s % 86400 / 3600) + "h";
    return s % 3600 / 60 >= 1 ? out + " " + std::to_string(s % 3600 / 60) + "m" : out;
  }
  return std::to_string(s / 86400 % 7) + "d " + std::to_string(s % 86400 / 3600) + "h";
}

// From an hour up the fields change from minutes and seconds to hours and minutes: 3599 gives
// "59:59", 3660 gives "01:01".
std::string ToTimeFormat(int seconds) {
  if (seconds >= 3600) return fmt::format("{:02}:{:02}", seconds / 3600, seconds % 3600 / 60);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace Dorvane::Util
