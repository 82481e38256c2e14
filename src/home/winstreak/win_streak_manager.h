#pragma once
// The win streak's weekly season: it runs to the coming Monday 04:00 UTC on
// the server-corrected clock; when it ends the streak is reset and the next
// season begins. The end is kept under "WinStreakEndTime" so that a restart
// keeps the season and its streak. A persistent singleton set up by the boot.
#include <functional>

#include "framework/core/singleton.h"

class WinStreakManager : public MonoSingleton<WinStreakManager> {
 public:
  static constexpr int kSeasonEndHour = 4;
  // Resets the streak (the level-flow manager's own reset); the start-up
  // installs it. Until then the stored streak record is cleared directly.
  static inline std::function<void(bool clear)> resetWinStreakData;

  int GetNextOpenTime();
  void RefreshNewSeason() { GetNextOpenTime(); }
  int ActiveRemainTime();
  int WinStreakTimeEndTime() const { return m_EndTime; }

 protected:
  void OnInit() override;

 private:
  static void ResetStreak();
  int m_EndTime = 0;
};
