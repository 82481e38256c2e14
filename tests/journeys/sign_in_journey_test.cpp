// The seven-day sign-in by taps across restarts: a claim at 23:00 UTC holds
// until the next day opens at 04:00, a skipped day starts the count over,
// and the video doubles a claim's coins once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using journey::TopDialog;

// The game is played today (the calendar waits for that) by a returning
// player; `day` is the sign-in day's 04:00 start.
void Returning(DriverClient& drive, const std::string& day) {
  journey::ReturningPlayerUpTo(drive, 33);
  drive.Send("outcome consent accept");
  drive.Send("set DailyPlayGameInfo \"{\\\"m_DateTime\\\":\\\"" + day +
             "T04:00:00.0000000\\\",\\\"m_PlayedGame\\\":true}\"");
}

bool Tap(DriverClient& drive, const std::string& textOrPath) {
  auto tap = FindTap(drive.Send("screen"), textOrPath);
  if (tap) drive.Send("tap " + std::to_string(tap->first) + " " + std::to_string(tap->second));
  return tap.has_value();
}

int64_t PrefInt(DriverClient& drive, const std::string& key) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* value = prefs.Find("prefs")->Find(key);
  return value ? value->AsInt().value_or(-1) : -1;
}

int64_t Coins(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* user = prefs.Find("prefs")->Find("UserData");
  if (!user) return 0;
  return json::Value::Parse(*user->AsString())->Find("Coins")->AsInt().value_or(-1);
}

// Claims the open calendar, by video when asked; the claim pop-up is then
// collected.
void Claim(DriverClient& drive, bool video) {
  drive.Send("outcome ad earn");
  ASSERT_EQ(TopDialog(drive), "PanelPopDailyReward");
  ASSERT_TRUE(journey::TapTodayInCalendar(drive));
  drive.Send("wait 2");
  ASSERT_EQ(TopDialog(drive), "PanelPopDailyClaimReward");
  ASSERT_TRUE(Tap(drive, video ? "VideoClaimBtn" : "Body/ClaimBtn"));
  drive.Send(video ? "wait 9" : "wait 4");  // the stand-in's video runs five seconds
  // The claim pop-up closes itself once its rewards have flown.
  EXPECT_EQ(TopDialog(drive), "");
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

struct SignInJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(SignInJourney, TheDayTurnsAtFourAndASkippedDayStartsOver) {
  std::string dir = ::testing::TempDir() + "sign_in_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  int64_t before = 0, afterFirst = 0;
  {
    DriverClient drive({.dataDir = dir, .now = "2025-01-06T23:00:00Z"});
    Returning(drive, "2025-01-06");
    drive.Send("wait 4");
    before = Coins(drive);
    Claim(drive, true);
    EXPECT_EQ(PrefInt(drive, "DailySignInDays"), 1);
    afterFirst = Coins(drive);
    drive.Restart();
    drive.Send("wait 4");
    EXPECT_EQ(Coins(drive), afterFirst);  // nothing granted twice by a restart
  }
  {
    // 03:30 the next morning is still the same sign-in day.
    DriverClient drive({.dataDir = dir, .now = "2025-01-07T03:30:00Z"});
    Returning(drive, "2025-01-06");
    drive.Send("wait 4");
    EXPECT_NE(TopDialog(drive), "PanelPopDailyReward");
    EXPECT_EQ(PrefInt(drive, "DailySignInDays"), 1);
  }
  {
    DriverClient drive({.dataDir = dir, .now = "2025-01-07T04:00:00Z"});
    Returning(drive, "2025-01-07");
    drive.Send("wait 4");
    Claim(drive, false);
    EXPECT_EQ(PrefInt(drive, "DailySignInDays"), 2);
  }
  {
    // The 8th is skipped: the 9th is day 1 again.
    DriverClient drive({.dataDir = dir, .now = "2025-01-09T12:00:00Z"});
    Returning(drive, "2025-01-09");
    drive.Send("wait 4");
    Claim(drive, false);
    EXPECT_EQ(PrefInt(drive, "DailySignInDays"), 1);
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  }
  // Day 1 gives 100 coins; the video doubles them once.
  EXPECT_EQ(afterFirst - before, 200);
  std::filesystem::remove_all(dir);
}

}  // namespace
