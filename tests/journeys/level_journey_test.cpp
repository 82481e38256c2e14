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

// The guide steps reported since the last look, in order.
std::vector<std::string> GuideSteps(DriverClient& drive) {
  std::vector<std::string> steps;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (*e.Find("port")->AsString() == "analytics" && e.Find("name") &&
        *e.Find("name")->AsString() == "NoviceGuideStep")
      steps.push_back(*e.Find("params")->Find("param")->AsString());
  return steps;
}

std::string ClockText(DriverClient& drive) {
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("path")->AsString()->find("/Clock/") != std::string::npos && item.Find("text"))
      return *item.Find("text")->AsString();
  return "";
}

// Level 1 is the pairing guide: one tile answers at a time, the menu takes
// no tap and the clock stands until the guide ends.
void ExpectTheGuideHoldsLevelOne(DriverClient& drive) {
  GuideSteps(drive);
  json::Value board = drive.Send("board");
  int live = 0;
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) live += tile.Find("tap") != nullptr;
  EXPECT_EQ(live, 1);
  std::string clock = ClockText(drive);
  drive.Send("wait 5");
  EXPECT_EQ(ClockText(drive), clock);
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("path")->AsString()->ends_with("MenuBtn")) {
      EXPECT_FALSE(item.Find("tap"));
      const json::Array& r = *item.Find("rect")->AsArray();
      Tap(drive, {static_cast<int>(*r[0].AsInt() + *r[2].AsInt() / 2),
                  static_cast<int>(*r[1].AsInt() + *r[3].AsInt() / 2)});
    }
  drive.Send("wait 1");
  EXPECT_TRUE(drive.Send("screen").Find("dialogs")->AsArray()->empty()) << "the guide let the pause open";
}

TEST_P(LevelJourneyInGroup, TheFirstLevelsAreWonInARowByTapsFromAFreshInstall) {
  auto start = std::chrono::steady_clock::now();
  DriverClient drive({});
  drive.Send("remote lumbrel_player_have_fail_group " + std::to_string(GetParam()));
  drive.Send("outcome ad earn");
  drive.Send("outcome store cancel");
  Begin(drive);
  ExpectTheGuideHoldsLevelOne(drive);
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(*drive.Send("board").Find("level")->AsInt(), level);
    ASSERT_EQ(PlayLevel(drive), "GameOver") << drive.Send("board").Dump() << drive.Send("screen").Dump();
    ASSERT_TRUE(GoalsMet(drive.Send("board")));
    if (level == 1) EXPECT_EQ(GuideSteps(drive), (std::vector<std::string>{"3", "4", "5"}));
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
