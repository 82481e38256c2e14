// The turtle's visit as a player meets it: winning level 7 brings it home,
// its video pays once, and left alone it swims off after its 30 seconds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

using namespace journey;

namespace {

// A short level 7, so the win doesn't hang on a greedy player's luck.
constexpr const char* kShortLevel7 =
    R"({"id":7,"limitTime":60,"valueList":[5,5,14,14,23,23,2,2,31,31],)"
    R"("cardList":[[-4,5,0],[4,5,0],[-2,1,1],[2,1,1],[-3,1,0],[3,1,0],[-1,1,0],[1,1,0],[-1,5,0],[1,5,0]]})";

std::string OverlayDir() {
  auto dir = std::filesystem::path(::testing::TempDir()) / "lumbrel_turtle_overlay";
  std::filesystem::create_directories(dir / "Levels/Release");
  std::ofstream(dir / "Levels/Release/level_7.txt") << kShortLevel7;
  return dir.string();
}

class TurtleJourney : public ::testing::Test {
 protected:
  void SetUp() override { setenv("TZ", "UTC", 1); }
  DriverClient drive{{.overlay = OverlayDir()}};

  // A player at level 7 wins it and comes home.
  void WinLevelSevenAndComeHome() {
    drive.Send("set AppFirstOpen2 \"638717616000000000\"");
    drive.Send("set dorv_privacy_policy_shown 1");
    drive.Send("set CurrentMaxLevel 7");
    drive.Send("wait 4");
    ASSERT_TRUE(NextLevel(drive));
    ASSERT_EQ(*drive.Send("board").Find("level")->AsInt(), 7);
    // Level 7 first shows a prop: its guide holds the board until it is used.
    drive.Send("wait 2");
    if (auto guide = GuideTarget(drive.Send("screen"))) Tap(drive, *guide);
    drive.Send("wait 2");
    ASSERT_EQ(PlayLevel(drive), "GameOver");
    drive.Send("wait 8");
    for (int i = 0; i < 8 && Scene() != "MainScene"; ++i) {
      TapItem(drive, "Continue");
      drive.Send("wait 3");
    }
    // The level's reward box comes a moment later and goes on at a tap anywhere.
    drive.Send("wait 6");
    for (int i = 0; i < 4 && !drive.Send("screen").Find("dialogs")->AsArray()->empty(); ++i) {
      drive.Send("tap 270 700");
      drive.Send("wait 2");
    }
    ASSERT_EQ(Scene(), "MainScene");
  }
  std::string Scene() { return *drive.Send("screen").Find("scene")->AsString(); }
  // The offer bubble's tap point, while a tap would reach it.
  std::optional<Point> BubbleTap() {
    json::Value screen = drive.Send("screen");
    for (const json::Value& item : *screen.Find("items")->AsArray())
      if (item.Find("tap") && item.Find("path")->AsString()->find("TurtleTrackItem") != std::string::npos)
        return TapOf(item);
    return std::nullopt;
  }
  void ExpectClean() {
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
    EXPECT_EQ(*stats.Find("missing")->AsInt(), 0);
  }
};

TEST_F(TurtleJourney, ItsVideoPaysOnce) {
  WinLevelSevenAndComeHome();
  drive.Send("outcome ad earn");
  drive.Send("wait 6");  // the pop-up's turn, the 2.3 s entry, the bubble's growth
  auto bubble = BubbleTap();
  ASSERT_TRUE(bubble) << drive.Send("screen").Dump();
  Tap(drive, *bubble);
  // The stand-in's video plays its seconds, then the reward pop-up waits for a tap.
  bool shown = false;
  for (int i = 0; i < 10 && !shown; ++i) {
    drive.Send("wait 2");
    shown = TapItem(drive, "PanelGetReward/BgBtn");
  }
  EXPECT_TRUE(shown) << "the reward pop-up shows the grant";
  drive.Send("wait 4");
  EXPECT_FALSE(BubbleTap()) << "the bubble closes with the video";
  drive.Send("wait 35");
  EXPECT_TRUE(drive.Send("screen").Find("dialogs")->AsArray()->empty()) << "one video, one grant";
  ExpectClean();
}

TEST_F(TurtleJourney, LeftAloneItLeavesAfterThirtySeconds) {
  WinLevelSevenAndComeHome();
  drive.Send("wait 6");
  ASSERT_TRUE(BubbleTap()) << drive.Send("screen").Dump();
  drive.Send("wait 20");
  EXPECT_TRUE(BubbleTap()) << "still waiting at 26 s";
  drive.Send("wait 12");
  EXPECT_FALSE(BubbleTap());
  drive.Send("wait 3");
  ExpectClean();
}

}  // namespace
