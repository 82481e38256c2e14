// Level play by taps from a fresh install: the guided first levels won one
// after another, and the pause, quit and home path with its one life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

using namespace journey;

namespace {

// The levels this journey reaches: the first guides. The player pairs the
// first equal free faces it sees, with no look-ahead, so on some deals of
// the later levels (which follow the shared random state that the home
// screen's fish also draw from) it runs out of moves.
constexpr int kLevels = 6;

struct LevelJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
  void Begin(DriverClient& drive) {
    drive.Send("wait 2");
    drive.Send("tap 270 640");
    drive.Send("wait 6");
  }
};

TEST_F(LevelJourney, TheGuidedLevelsAreWonByTapsFromAFreshInstall) {
  DriverClient drive({});
  drive.Send("outcome ad close");
  Begin(drive);
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(*drive.Send("board").Find("level")->AsInt(), level);
    ASSERT_EQ(PlayLevel(drive), "GameOver");
    EXPECT_TRUE(GoalsMet(drive.Send("board")));
    drive.Send("wait 8");
    if (level < kLevels) ASSERT_TRUE(NextLevel(drive));
  }
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

TEST_F(LevelJourney, PauseThenQuitGoesHomeForOneLife) {
  DriverClient drive({});
  Begin(drive);
  ASSERT_EQ(PlayLevel(drive), "GameOver");
  drive.Send("wait 8");
  ASSERT_TRUE(NextLevel(drive));
  drive.Send("wait 1");
  ASSERT_TRUE(TapItem(drive, "Prop104"));  // the level's guide first
  drive.Send("wait 1");
  ASSERT_TRUE(TapItem(drive, "MenuBtn"));
  drive.Send("wait 2");
  json::Value screen = drive.Send("screen");
  ASSERT_EQ(*(*screen.Find("dialogs")->AsArray())[0].AsString(), "PanelPause");
  ASSERT_TRUE(TapItem(drive, "Home"));
  drive.Send("wait 2");
  screen = drive.Send("screen");
  ASSERT_EQ(*(*screen.Find("dialogs")->AsArray())[0].AsString(), "PanelPopQuit");
  auto quit = FindTap(screen, "Quit");
  auto keep = FindTap(screen, "Continue");
  ASSERT_TRUE(quit && keep);
  // A second choice while the first closes the dialog is refused.
  Tap(drive, *quit);
  Tap(drive, *keep);
  drive.Send("wait 6");
  EXPECT_EQ(*drive.Send("screen").Find("scene")->AsString(), "MainScene");
  drive.Send("wait 3");
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

}  // namespace
