#pragma once
// The lives' time stamp, the calendar week and the short duration texts.
#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace Dorvane::Util {

// Whole seconds from 2021-01-01 00:00:00 to now, both on the local clock.
int32_t Timestamp();
int32_t TimestampAt(DateTime local);
bool InSameWeek(DateTime base, DateTime target);
std::string ConvertTime(int seconds);
std::string ToTimeFormat(int seconds);

}  // namespace Dorvane::Util
