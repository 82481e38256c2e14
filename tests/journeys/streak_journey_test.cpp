// The win streak by taps: a win from level 30 on puts the streak's booster
// tiles on the next board, and giving a level up ends the streak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

// The shared tap helpers; this journey keeps a player of its own that
// shuffles when no pair is free.
using journey::Point;
using journey::State;
using journey::Tap;
using journey::TapItem;
using journey::TapOf;

// Pairs equal free faces until the board is empty or the run is over.
std::string PlayLevel(DriverClient& drive) {
  for (int step = 0; step < 200; ++step) {
    json::Value board = drive.Send("board");
    if (State(board) == "GameOver" || board.Find("tiles")->AsArray()->empty()) return State(board);
    std::map<int64_t, std::vector<Point>> faces;
    for (const json::Value& tile : *board.Find("tiles")->AsArray())
      if (tile.Find("tap") && *tile.Find("free")->AsBool())
        faces[*tile.Find("face")->AsInt()].push_back(TapOf(tile));
    auto pair = std::find_if(faces.begin(), faces.end(), [](auto& f) { return f.second.size() >= 2; });
    if (pair == faces.end()) {
      if (!TapItem(drive, "Prop102")) return "Stuck";  // a shuffle
    } else {
      Tap(drive, pair->second[0]);
      Tap(drive, pair->second[1]);
    }
    drive.Send("wait 0.7");
  }
  return "Stuck";
}

// From a win to the next level's first move, through its dialogs.
bool NextLevel(DriverClient& drive) {
  // The home screen's rewards and the calendar come first after a win.
  for (int i = 0; i < 24; ++i) {
    json::Value screen = drive.Send("screen");
    if (*screen.Find("scene")->AsString() == "GameScene" && screen.Find("dialogs")->AsArray()->empty()) {
      json::Value board = drive.Send("board", true);
      if (board.Find("ok")->AsBool().value_or(false) && State(board) == "Start" &&
          !board.Find("tiles")->AsArray()->empty())
        return true;
    }
    for (const char* control : {"Play", "Continue", "Claim", "BgBtn", "BtnClose", "BtnGame", "Not now"})
      if (TapItem(drive, control)) break;
    drive.Send("wait 3");
  }
  return false;
}

int Kinds(const json::Value& board, const std::string& kind) {
  int n = 0;
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) n += *tile.Find("kind")->AsString() == kind;
  return n;
}

int Streak(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* record = prefs.Find("prefs")->Find("GameCountChallengesData");
  if (!record) return -1;
  std::optional<json::Value> parsed = json::Value::Parse(*record->AsString());
  return static_cast<int>(parsed->Find("WinningStreakCount")->AsInt().value_or(-1));
}

struct StreakJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(StreakJourney, AWinFromLevelThirtyPlacesBoostersAndQuittingEndsTheStreak) {
  DriverClient drive({.now = "2025-01-06T12:00:00Z"});
  journey::ReturningPlayerUpTo(drive, 30);
  drive.Send("outcome consent accept");
  drive.Send("outcome ad earn");  // the interstitials end by themselves
  drive.Send("wait 3");
  ASSERT_TRUE(NextLevel(drive));
  json::Value board = drive.Send("board");
  ASSERT_EQ(*board.Find("level")->AsInt(), 30);
  ASSERT_EQ(PlayLevel(drive), "GameOver");
  drive.Send("wait 8");
  EXPECT_EQ(Streak(drive), 1);

  // Level 31 opens with the streak dialog, then the banner flies two hints.
  ASSERT_TRUE(NextLevel(drive)) << drive.Send("screen").Dump();
  drive.Send("wait 3");
  board = drive.Send("board");
  EXPECT_EQ(*board.Find("level")->AsInt(), 31);
  EXPECT_EQ(Kinds(board, "Hint"), 2);

  // Giving the level up costs the streak.
  ASSERT_TRUE(TapItem(drive, "MenuBtn"));
  drive.Send("wait 2");
  ASSERT_TRUE(TapItem(drive, "Home"));
  drive.Send("wait 2");
  ASSERT_TRUE(TapItem(drive, "Quit"));
  drive.Send("wait 4");
  EXPECT_EQ(Streak(drive), 0);
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  EXPECT_EQ(stats.Find("missing")->AsInt(), 0);
}

}  // namespace
