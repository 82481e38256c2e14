#include "levelplay/level_clock.h"

#include <gtest/gtest.h>

// A 180 s normal level up to 20: the star steps of the time left.
TEST(LevelClock, StarsOfNormalEasyLevel) {
  struct Case {
    int left, stars;
  };
  for (Case c : {Case{108, 3}, {107, 2}, {54, 2}, {53, 1}, {9, 1}, {8, 0}, {0, 0}, {400, 3}}) {
    EXPECT_EQ(LevelClock::StarsFor(c.left, 180, LevelClock::kStarRatio1_20), c.stars) << c.left;
  }
}

TEST(LevelClock, RatioListFollowsLevelAndDifficulty) {
  LevelClock clock;
  clock.Reset(100);
  clock.Add(-45);  // 55 left: 0.55
  clock.ChooseRatios(20, false);
  EXPECT_EQ(clock.Stars(), 2);  // below 0.6
  clock.ChooseRatios(21, false);
  EXPECT_EQ(clock.Stars(), 3);  // at or above 0.5
  clock.ChooseRatios(3, true);
  EXPECT_EQ(clock.Stars(), 3);
  clock.Add(-35);  // 20 left: exactly 0.2 on a hard level
  EXPECT_EQ(clock.Stars(), 2);
}

TEST(LevelClock, GroupATimesOutInTheTickThatReachesZero) {
  LevelClock clock;
  clock.Reset(31);
  EXPECT_EQ(clock.CheckA(), LevelClock::Tick::None);
  clock.StepA();
  EXPECT_EQ(clock.CheckA(), LevelClock::Tick::Warn);  // 30 left
  for (int i = 0; i < 29; ++i) clock.StepA();
  EXPECT_EQ(clock.Left(), 1);
  EXPECT_EQ(clock.CheckA(), LevelClock::Tick::Warn);
  clock.StepA();
  EXPECT_EQ(clock.CheckA(), LevelClock::Tick::TimeOut);
  clock.StepA();
  EXPECT_EQ(clock.Left(), 0);
}

TEST(LevelClock, GroupBBarEmptiesAndCountUpGoesOn) {
  LevelClock clock;
  clock.Reset(2);
  for (int i = 0; i < 5; ++i) clock.StepB();
  EXPECT_EQ(clock.Left(), 0);
  EXPECT_EQ(clock.Kept(), 5);
  EXPECT_FLOAT_EQ(clock.Fill(), 0.f);
  EXPECT_FALSE(clock.StarLit(0));
}

TEST(LevelClock, LitStarsFollowTheBarAndTheLastNeverLights) {
  LevelClock clock;
  clock.Reset(180);
  clock.Add(100);  // 280 left: the bar stays full
  EXPECT_TRUE(clock.StarLit(2));
  EXPECT_FALSE(clock.StarLit(3));
}

// One rule: any hold stops the timer, and only all released lets it run.
TEST(LevelClock, TimerRunsOnlyWithEveryHoldReleased) {
  LimitTimerHolds holds;
  EXPECT_FALSE(holds.MayRun());
  holds.started = true;
  EXPECT_TRUE(holds.MayRun());
  bool LimitTimerHolds::*flags[] = {&LimitTimerHolds::paused, &LimitTimerHolds::frozen,
                                    &LimitTimerHolds::guided, &LimitTimerHolds::over,
                                    &LimitTimerHolds::waitingRate};
  for (auto flag : flags) {
    LimitTimerHolds h = holds;
    h.*flag = true;
    EXPECT_FALSE(h.MayRun());
  }
  holds.addTimeAnis = 1;
  EXPECT_FALSE(holds.MayRun());
}
