// The level's win-streak banner: what it shows by streak, its moves and the
// timing of its booster flight.
#include "home/winstreak/win_streak_reward_ui.h"

#include <gtest/gtest.h>

#include "framework/data/status_manager.h"
#include "home/home_fixture.h"
#include "levelplay/game_manager.h"

namespace {

struct WinStreakRewardUITest : HomeFixture {
  // The streak is set before Build and one frame then runs, so the checks see a banner made for
  // that streak.
  WinStreakRewardUI& Banner(int streak) {
    GameManager::Instance().CurWinStreakData().WinningStreakCount = streak;
    WinStreakRewardUI& ui = WinStreakRewardUI::Build(*screen);
    Frames(1);
    return ui;
  }
};

TEST_F(WinStreakRewardUITest, ShowsTheTrophyAndBoostersOfItsStep) {
  struct Case {
    int streak;
    int trophy;  // 0: none
  };
  // A streak past the last step keeps the third trophy, so 5 expects 3. For streak 0 the expected
  // 0 never equals i + 1, so all three trophies and icons must be off.
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{5, 3}}) {
    SCOPED_TRACE(c.streak);
    WinStreakRewardUI& ui = Banner(c.streak);
    Node* trophies[3] = {ui.Trophy1.Get(), ui.Trophy2.Get(), ui.Trophy3.Get()};
    Node* icons[3] = {ui.PropsIcon1.Get(), ui.PropsIcon2.Get(), ui.PropsIcon3.Get()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(trophies[i]->ActiveSelf(), c.trophy == i + 1);
      EXPECT_EQ(icons[i]->ActiveSelf(), c.trophy == i + 1);
    }
    EXPECT_FALSE(ui.CurShow());
    // The old banner goes, and a frame passes, before the next case builds its own on the same
    // screen.
    ui.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(WinStreakRewardUITest, EntersThenCallsBackAfterItsHoldAndLeavesUpwards) {
  WinStreakRewardUI& ui = Banner(2);
  Node& banner = *ui.RectTransform;
  // Read before the slide starts, since the resting place is worked out from it: one banner height
  // lower, less 120 units.
  float hidden = banner.localPosition.y;
  bool entered = false;
  ui.PlayEnterAnim([&] { entered = true; });
  // The callback is due at 0.45 + 0.6 = 1.05 s. At 0.9 s the slide is over but the hold is not;
  // the next run reaches 1.2 s, past both.
  Run(0.9f);
  EXPECT_FALSE(entered);  // 0.45 s in, 0.6 s held
  EXPECT_NEAR(banner.localPosition.y, hidden - banner.RectSize().y + 120.f, 0.5f);
  Run(0.3f);
  EXPECT_TRUE(entered);
  ASSERT_TRUE(ui.Glitter);
  EXPECT_TRUE(ui.Glitter->IsPlaying());  // gold glitter while it rests in view
  EXPECT_GT(ui.Glitter->ParticleCount(), 0u);
  float rest = banner.localPosition.y;
  bool left = false;
  ui.PlayQuitAnim([&] { left = true; });
  // Checked with no frame run since PlayQuitAnim: the shown flag and the glitter must stop at the
  // call, not when the slide ends.
  EXPECT_FALSE(ui.CurShow());
  EXPECT_FALSE(ui.Glitter->IsPlaying());
  Run(0.6f);
  EXPECT_TRUE(left);
  // Leaving ends more than a full banner height above the resting place, and the node stays active
  // there.
  EXPECT_GT(banner.localPosition.y, rest + banner.RectSize().y);
  EXPECT_TRUE(banner.ActiveSelf());
}

TEST_F(WinStreakRewardUITest, FlightTimesAndTheSmallHelpers) {
  EXPECT_FLOAT_EQ(WinStreakRewardUI::FlightSeconds(3.f), 0.3f);
  EXPECT_FLOAT_EQ(WinStreakRewardUI::FlightSeconds(200.f), 0.8f);
  // The argument is in minutes: 125 = 2 * 60 + 5.
  EXPECT_EQ(WinStreakRewardUI::GetCountDownTimeOneDay(125), "2h 5m");
  EXPECT_EQ(WinStreakRewardUI::GetWeekdayIndex(2025, 1, 5), 0);  // a Sunday
  EXPECT_EQ(WinStreakRewardUI::GetWeekdayIndex(2025, 1, 6), 1);
  // Days count from Sunday as 0, so this leap day, a Thursday, gives 4.
  EXPECT_EQ(WinStreakRewardUI::GetWeekdayIndex(2024, 2, 29), 4);
}

TEST_F(WinStreakRewardUITest, AnEmptyFlightCallsBackAtOnce) {
  WinStreakRewardUI& ui = Banner(1);
  bool done = false;
  // With nothing to fly, no landing can trigger the callback, yet it must still come within two
  // frames.
  ui.FlyAnim({}, [&] { done = true; });
  Frames(2);
  EXPECT_TRUE(done);
}

}  // namespace
