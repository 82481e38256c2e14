/*
 * Keeps one stored end time and rolls the season over once it has passed, at start-up or when the
 * remaining time is asked for. The roll sets the next end and clears the streak, so
 * ActiveRemainTime is more than a getter.
 */
#include "home/winstreak/win_streak_manager.h"

#include "framework/core/time_center.h"
#include "framework/core/time_util.h"
#include "framework/data/status_manager.h"

namespace {
constexpr int kMonday = 1;
constexpr int kDaysInWeek = 7;
constexpr int64_t kTicksPerHour = DateTime::kTicksPerSecond * 3600;
}  // namespace

void WinStreakManager::OnInit() {
  int stored = StatusManager::WinStreakEndTime();
  if (TimeUtil::GetNowTimeStamp() >= stored) {
    ResetStreak();
    GetNextOpenTime();
    return;
  }
  m_EndTime = stored;
}

int WinStreakManager::GetNextOpenTime() {
  DateTime now = TimeCenter::Instance().Now();
  int weekday = now.DayOfWeek();
  // Adding 7 keeps the remainder from going negative: Saturday gives (1 - 6 + 7) % 7 = 2 days.
  // Monday gives 0, which stands only before the season's end hour.
  int days = (kMonday - weekday + kDaysInWeek) % kDaysInWeek;
  if (days == 0 && now.Hour() >= kSeasonEndHour) days = kDaysInWeek;
  DateTime end{now.Date().AddDays(days).ticks + kSeasonEndHour * kTicksPerHour};
  m_EndTime = TimeUtil::GetNowTimeStamp(end);
  StatusManager::SetWinStreakEndTime(m_EndTime);
  return m_EndTime;
}

int WinStreakManager::ActiveRemainTime() {
  int remain = TimeUtil::GetTimeRemaining(m_EndTime);
  if (remain > 0) return remain;
  GetNextOpenTime();
  ResetStreak();
  return TimeUtil::GetTimeRemaining(m_EndTime);
}

void WinStreakManager::ResetStreak() {
  if (resetWinStreakData) return resetWinStreakData(false);
  auto record = StatusManager::GameCountChallengesData();
  record->WinningStreakCount = 0;
  StatusManager::SetGameCountChallengesData(*record);
}
