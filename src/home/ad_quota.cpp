/*
 * Compares the stored day of the year with today's to restart the quotas, and words what is left.
 */
#include "home/ad_quota.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "framework/data/status_manager.h"

int LocalDayOfYear() { return Clock::Get().LocalNow().DayOfYear(); }

bool RollAdDay() {
  int today = LocalDayOfYear();
  if (StatusManager::AdDayOfYear() == today) return false;
  // Stored at once, so a second call today returns false.
  StatusManager::SetAdDayOfYear(today);
  return true;
}

std::string AdQuotaText(int left) { return left > 0 ? fmt::format("Free({0})", left) : "Times Full"; }
