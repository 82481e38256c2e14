/*
 * Checks the streak season, which ends on Mondays at 04:00 UTC and takes the winning streak with
 * it. The end time is saved, so a restart can tell a running season, whose streak it keeps, from
 * an ended one, whose streak it clears. Tests set the clock before asking, since the answers
 * follow from the current time.
 */
#include "home/winstreak/win_streak_manager.h"

#include "home/live_fixture.h"

namespace {

struct WinStreakTest : LiveFixture {
  WinStreakManager& Streak() { return WinStreakManager::Instance(); }
  void SetStreak(int n) {
    auto record = StatusManager::GameCountChallengesData();
    record->WinningStreakCount = n;
    StatusManager::SetGameCountChallengesData(*record);
  }
  int StreakCount() { return StatusManager::GameCountChallengesData()->WinningStreakCount; }
};

TEST_F(WinStreakTest, SeasonEndsAtTheComingMondayFourUtc) {
  struct Case {
    int y, mo, d, h, mi;
    int64_t end;
  };
  // The two ends are 604800 s, one week, apart. The minute before four still belongs to the old
  // season, four o'clock itself to the new.
  const Case cases[] = {
      {2025, 1, 5, 12, 0, 1736136000},  // Sunday: the next day
      {2025, 1, 6, 3, 59, 1736136000},  // Monday before four: the same day
      {2025, 1, 6, 4, 0, 1736740800},   // Monday from four: a week later
      {2025, 1, 4, 23, 0, 1736136000},  // Saturday
      {2025, 1, 7, 0, 0, 1736740800},   // Tuesday
  };
  for (const Case& c : cases) {
    At(c.y, c.mo, c.d, c.h, c.mi);
    EXPECT_EQ(Streak().GetNextOpenTime(), c.end) << c.d << " " << c.h;
    EXPECT_EQ(StatusManager::WinStreakEndTime(), c.end);
  }
}

TEST_F(WinStreakTest, RestartKeepsTheStreakUntilTheSeasonEnds) {
  At(2025, 1, 5, 12);
  SetStreak(3);
  Streak();  // first start ever: reset and stored end
  EXPECT_EQ(StreakCount(), 0);
  EXPECT_EQ(StatusManager::WinStreakEndTime(), 1736136000);
  // Set again because the first start has just cleared it.
  SetStreak(3);
  Restart<WinStreakManager>();
  Streak();
  EXPECT_EQ(StreakCount(), 3);
  At(2025, 1, 6, 4);
  Restart<WinStreakManager>();
  Streak();
  EXPECT_EQ(StreakCount(), 0);
  EXPECT_EQ(StatusManager::WinStreakEndTime(), 1736740800);
}

TEST_F(WinStreakTest, RemainingTimeRollsOverIntoTheNextSeason) {
  At(2025, 1, 5, 12);
  EXPECT_EQ(Streak().ActiveRemainTime(), 16 * 3600);
  SetStreak(2);
  At(2025, 1, 6, 5);
  // The old season ended an hour ago, so the next one has seven days less that hour left, and the
  // streak is cleared without a restart.
  EXPECT_EQ(Streak().ActiveRemainTime(), 7 * 86400 - 3600);
  EXPECT_EQ(StreakCount(), 0);
}

}  // namespace
