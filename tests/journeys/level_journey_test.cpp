// Level play by taps from a fresh install: the guided first levels won one
// after another, and the pause, quit and home path with its one life.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

using namespace journey;

namespace {

// The first eighteen levels hold every guide and every unlock of a new goal.
constexpr int kLevels = 18;

struct LevelJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
  void Begin(DriverClient& drive) {
    drive.Send("wait 2");
    drive.Send("tap 270 640");
    drive.Send("wait 6");
  }
};

// The player group, by the remote value that chooses it.
struct LevelJourneyInGroup : LevelJourney, ::testing::WithParamInterface<int> {};

TEST_P(LevelJourneyInGroup, TheFirstLevelsAreWonInARowByTapsFromAFreshInstall) {
  auto start = std::chrono::steady_clock::now();
  DriverClient drive({});
  drive.Send("remote lumbrel_player_have_fail_group " + std::to_string(GetParam()));
  drive.Send("outcome ad close");
  Begin(drive);
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(*drive.Send("board").Find("level")->AsInt(), level);
    ASSERT_EQ(PlayLevel(drive), "GameOver");
    ASSERT_TRUE(GoalsMet(drive.Send("board")));
    drive.Send("wait 8");
    if (level < kLevels) ASSERT_TRUE(NextLevel(drive)) << drive.Send("screen").Dump();
  }
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  EXPECT_EQ(*stats.Find("missing")->AsInt(), 0);
  std::printf("levels 1 to %d in %.0f s\n", kLevels,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

INSTANTIATE_TEST_SUITE_P(Groups, LevelJourneyInGroup, ::testing::Values(1, 2),
                         [](const auto& info) { return std::string(info.param == 1 ? "A" : "B"); });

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
