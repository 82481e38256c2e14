/*
 * Checks how lives come back over time and how coins or videos buy them, through the home counter
 * and two dialogs. The save holds a life count and the stamp at which the running period began; a
 * period is 1800 s and five lives are full. Counter and dialogs both work from that stamp, so a
 * test sets the stamp in the past, lets the clock run and reads the texts and the save. Reward
 * videos are replaced by a hook that answers at once, unless a test keeps the answer back.
 */
#include <gtest/gtest.h>

#include "framework/core/util_time.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/ad_quota.h"
#include "home/btn_life.h"
#include "home/home_fixture.h"
#include "home/panel_pop_add_life_power.h"
#include "home/panel_pop_life_power.h"
#include "home/reward_video.h"

namespace {

struct Lives : HomeFixture {
  int videos = 0;
  bool earn = true;
  void SetUp() override {
    HomeFixture::SetUp();
    // The hook is global and captures this fixture, so TearDown has to clear it before the fixture
    // goes.
    RewardVideoHook() = [this](std::string_view /*placement*/, RewardVideoHandler handler) {
      ++videos;
      handler(earn);
    };
  }
  void TearDown() override {
    RewardVideoHook() = {};
    CloseDialogs();
    HomeFixture::TearDown();
  }
  int Now() { return Dorvane::Util::Timestamp(); }
  // Lives stamped `ago` seconds before now.
  void Stamp(int lives, int ago) {
    Player().LifePower = lives;
    Player().LifePowerTimestamp = Now() - ago;
  }
  // A click's work runs on the next frame.
  void Tap(ButtonTouchEffect& b) {
    // Calls the click handler directly, so the button's place on screen and anything lying over it
    // play no part.
    b.GetButton().onClick();
    Frames(2);
  }
};

}  // namespace

TEST_F(Lives, TheCounterCatchesUpWholePeriodsAndKeepsTheRunningOne) {
  struct Case {
    // expectStampAgo is the age the stamp should have after the catch-up; -1 stands for a cleared
    // stamp, which is saved as 0. In the first case 4000 s is two periods of 1800 and 400 s over,
    // leaving 1400 s, or 23:20.
    int lives, ago, expectLives, expectStampAgo;
    const char* text;
  };
  const Case cases[] = {
      {2, 4000, 4, 400, "23:20"},  // two periods given, 400 s of the third run
      {0, 9000, 5, -1, "Full"},    // everything back; the stamp is cleared
      {4, 600, 4, 600, "20:00"},
      {2, -500, 2, 0, "30:00"},  // the clock was set back: no life taken, the period starts again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ago);
    Stamp(c.lives, c.ago);
    BtnLife& counter = BtnLife::Build(*screen, 0, 0);
    Frames(2);
    EXPECT_EQ(Player().LifePower, c.expectLives);
    if (c.expectStampAgo >= 0)
      EXPECT_EQ(Player().LifePowerTimestamp, Now() - c.expectStampAgo);
    else
      EXPECT_EQ(Player().LifePowerTimestamp, 0);
    EXPECT_EQ(counter.TextTime->GetText(), c.text);
    // The old counter has to be gone before the next case stamps new lives, or two counters would
    // work on the same save.
    counter.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(Lives, TheTickGivesALifeFromTheSecondAfterAFullPeriod) {
  // Two seconds short of a period: the ticks then see 1799, 1800 and 1801 s, and the life comes at
  // 1801.
  Stamp(4, 1798);
  BtnLife& counter = BtnLife::Build(*screen, 0, 0);
  Frames(1);
  Run(1.f);
  EXPECT_EQ(Player().LifePower, 4);
  EXPECT_EQ(counter.TextTime->GetText(), "00:01");
  Run(1.f);
  EXPECT_EQ(Player().LifePower, 4) << "exactly 1800 s gives nothing yet";
  EXPECT_EQ(counter.TextTime->GetText(), "00:00");
  Run(1.f);
  EXPECT_EQ(Player().LifePower, 5);
  EXPECT_EQ(counter.TextTime->GetText(), "Full");
}

TEST(LivesText, UnlimitedTimeReadsAsMinutesHoursOrDays) {
  // Minutes run on past the hour up to 60:59, and hours take over at 61 minutes. Days begin one
  // minute past 24 hours and count the begun day, so 86460 s already reads as two.
  const std::pair<int, const char*> rows[] = {{0, "00:00"}, {59, "00:59"},  {3659, "60:59"},
                                              {3660, "1h"}, {86459, "24h"}, {86460, "2d"}};
  for (auto [left, text] : rows) EXPECT_EQ(BtnLife::UnlimitedCountDownString(left), text) << left;
  EXPECT_EQ(BtnLife::GetCountDownTimeString(1735), "28:55");
}

TEST_F(Lives, RefillDialogSpendsOnlyWhatItCanAndOnlyForAMissingLife) {
  Stamp(4, 100);
  // One coin short of the price of 100, so the tap may bring up a toast but must leave coins and
  // lives alone.
  Player().Coins = 99;
  auto& refill = UIManager::Instance().ShowUI<PanelPopAddLifePower>();
  Run(0.5f);
  Tap(*refill.BtnAddLife);
  EXPECT_EQ(UIManager::Instance().ToastsOnScreen(), 1) << "Not enough coins";
  EXPECT_EQ(Player().Coins, 99);
  EXPECT_EQ(Player().LifePower, 4);

  Player().Coins = 150;
  Run(0.5f);
  Tap(*refill.BtnAddLife);
  EXPECT_EQ(Player().Coins, 50);
  EXPECT_EQ(Player().LifePower, 5);
  EXPECT_TRUE(refill.IsClosing());
  Run(1.f);

  // Lives are full from the purchase above, so there are coins enough but nothing to buy.
  Player().Coins = 1000;
  auto& outOfLives = UIManager::Instance().ShowUI<PanelPopLifePower>();
  Run(0.5f);
  EXPECT_EQ(outOfLives.TextTime->GetText(), "Lives refilled!");
  Tap(*outOfLives.BtnLifeRefill);
  EXPECT_EQ(Player().Coins, 1000) << "full lives cost nothing";
}

TEST_F(Lives, OutOfLivesDialogCatchesUpEveryPeriodThatRan) {
  // Three whole periods and 10 s of a fourth. After the 2.5 s run below, 12 s of it are gone,
  // which leaves 1788 s, or 29:48.
  Stamp(0, 3 * 1800 + 10);
  auto& dialog = UIManager::Instance().ShowUI<PanelPopLifePower>();
  Run(1.5f);
  EXPECT_EQ(Player().LifePower, 3);
  EXPECT_EQ(dialog.TextLife->GetText(), "3");
  Run(1.f);
  EXPECT_EQ(dialog.TextTime->GetText(), "Next life in: 29:48");
}

TEST_F(Lives, OutOfLivesLineCountsTheNewPeriodOnceItsLifeIsGiven) {
  Stamp(0, 1798);
  auto& dialog = UIManager::Instance().ShowUI<PanelPopLifePower>();
  Frames(1);
  // The stamp's age is 1799, 1800 and 1801 s at these reads. On the third the life is given and
  // the stamp moves on by 1800 s, so the new period is already one second old.
  const char* lines[] = {"Next life in: 00:01", "Next life in: 00:00", "Next life in: 29:59"};
  for (const char* line : lines) {
    Run(1.f);
    EXPECT_EQ(dialog.TextTime->GetText(), line);
  }
  EXPECT_EQ(Player().LifePower, 1);
}

TEST_F(Lives, RefillLineAndCounterShowTheSameCountdownEveryFrame) {
  Stamp(3, 100);
  BtnLife& counter = BtnLife::Build(*screen, 0, 0);
  Frames(1);
  // Half a second out of step with the counter's tick.
  Run(0.5f);
  auto& refill = UIManager::Instance().ShowUI<PanelPopAddLifePower>();
  Frames(1);
  // Here the timer service ticks after the frame, so the frame of a tick is
  // left out; the game ticks it within the frame.
  for (int frame = 0; frame < 180; ++frame) {
    std::string before = counter.TextTime->GetText();
    Frames(1);
    // A changed text means the counter ticked after the dialog had drawn this frame, so the two
    // may differ by a second here.
    if (counter.TextTime->GetText() != before) continue;
    ASSERT_EQ(refill.TextTime->GetText(), "Next life in: " + counter.TextTime->GetText()) << frame;
  }
}

TEST_F(Lives, AHiddenCounterStopsTickingAndTicksAgainWhenShown) {
  Stamp(4, 1795);
  BtnLife& counter = BtnLife::Build(*screen, 0, 0);
  Frames(1);
  counter.GetNode().SetActive(false);
  // The stamp's age passes 1800 s during this wait. The life isn't lost, only given late, because
  // the first tick after showing reckons from the stamp.
  Run(10.f);
  EXPECT_EQ(Player().LifePower, 4) << "no tick while hidden";
  counter.GetNode().SetActive(true);
  Run(1.5f);
  EXPECT_EQ(Player().LifePower, 5);
  EXPECT_EQ(counter.TextTime->GetText(), "Full");
}

TEST_F(Lives, ThreeVideoLivesADayThenTheQuotaIsFullUntilTomorrow) {
  for (int i = 0; i < 3; ++i) {
    // Back to one life on each round, so there is a life missing to ask for; that is why the total
    // after three videos is 2 and not 4.
    Stamp(1, 10);
    auto& refill = UIManager::Instance().ShowUI<PanelPopAddLifePower>();
    Run(0.5f);
    Tap(*refill.BtnRewardAD);
    Run(1.f);
  }
  EXPECT_EQ(videos, 3);
  EXPECT_EQ(Player().LifePower, 2);
  Stamp(1, 10);
  auto& refill = UIManager::Instance().ShowUI<PanelPopAddLifePower>();
  Run(0.5f);
  EXPECT_EQ(refill.TextReawrdAD->GetText(), "Times Full");
  Tap(*refill.BtnRewardAD);
  EXPECT_EQ(videos, 3);
  UIManager::Instance().CloseUI(&refill);
  Run(1.f);

  Clock::Get().Skip(86400);
  // The skipped day would fill the lives by itself, so the stamp is set anew to keep one missing.
  Stamp(1, 10);
  auto& tomorrow = UIManager::Instance().ShowUI<PanelPopAddLifePower>();
  Run(0.5f);
  EXPECT_EQ(tomorrow.TextReawrdAD->GetText(), "Free(3)");
  Tap(*tomorrow.BtnRewardAD);
  EXPECT_EQ(videos, 4);
}

TEST_F(Lives, AnEarnedVideoPaysAfterItsDialogHasGone) {
  RewardVideoHandler pending;
  // Keeps the answer instead of giving it, so the dialog can close while its video is still
  // running.
  RewardVideoHook() = [&](std::string_view, RewardVideoHandler handler) { pending = std::move(handler); };
  Stamp(2, 10);
  auto& refill = UIManager::Instance().ShowUI<PanelPopAddLifePower>();
  Run(0.5f);
  Tap(*refill.BtnRewardAD);
  UIManager::Instance().CloseUI(&refill);
  Run(1.f);
  ASSERT_TRUE(pending);
  pending(true);
  EXPECT_EQ(Player().LifePower, 3);
  // The day's count goes down from 3 when the video pays, even with no dialog left to show it.
  EXPECT_EQ(StatusManager::AdLifeNum(), 2);
}
