// The turtle's visit as a player meets it: winning level 7 brings it home,
// its video pays once, left alone it swims off after its 30 seconds, and
// the wins counted past level 8 bring it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

using namespace journey;

namespace {

// Checks, 2 s apart, of a home screen without dialogs before its pop-ups
// are taken to be over.
constexpr int kQuietChecks = 5;

// Short levels, so a win doesn't hang on a greedy player's luck.
std::string ShortLevel(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"limitTime":60,"valueList":[5,5,14,14,23,23,2,2,31,31],)"
         R"("cardList":[[-4,5,0],[4,5,0],[-2,1,1],[2,1,1],[-3,1,0],[3,1,0],[-1,1,0],[1,1,0],[-1,5,0],[1,5,0]]})";
}

std::map<int, std::string> ShortLevels() {
  std::map<int, std::string> levels;
  for (int id : {7, 13, 14, 15}) levels[id] = ShortLevel(id);
  return levels;
}

class TurtleJourney : public ::testing::Test {
 protected:
  void SetUp() override { setenv("TZ", "UTC", 1); }
  Overlay overlay{ShortLevels()};
  DriverClient drive{{.overlay = overlay.Path()}};

  // A player at level 7 wins it and comes home.
  void WinLevelSevenAndComeHome() {
    journey::ReturningPlayerUpTo(drive, 7);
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
  // Plays the current level to its win and comes home, going through the
  // dialogs there until the home screen has been quiet a while; gives the
  // analytics events sent on the way.
  std::vector<std::string> WinAndComeHome() {
    std::vector<std::string> events;
    auto take = [&] {
      json::Value journal = drive.Send("journal");
      for (const json::Value& e : *journal.Find("entries")->AsArray())
        if (const json::Value* name = e.Find("name"); name && *e.Find("port")->AsString() == "analytics")
          events.push_back(*name->AsString());
    };
    // A level may first show a prop: its guide holds the board until it is used.
    drive.Send("wait 2");
    if (auto guide = GuideTarget(drive.Send("screen"))) Tap(drive, *guide);
    drive.Send("wait 2");
    EXPECT_EQ(PlayLevel(drive), "GameOver");
    for (int i = 0, quiet = 0; i < 60 && quiet < kQuietChecks; ++i) {
      json::Value screen = drive.Send("screen");
      bool home = *screen.Find("scene")->AsString() == "MainScene";
      bool dialogs = !screen.Find("dialogs")->AsArray()->empty();
      quiet = home && !dialogs ? quiet + 1 : 0;
      bool tapped = false;
      for (const char* way : {"Continue", "Claim", "Collect", "OK", "BgBtn", "No, thanks", "BtnClose"})
        if (!tapped && (dialogs || !home)) tapped = TapItem(drive, way);
      if (!tapped && dialogs) drive.Send("tap 270 700");
      drive.Send("wait 2");
      take();
    }
    EXPECT_EQ(Scene(), "MainScene");
    return events;
  }
  static bool Has(const std::vector<std::string>& events, const std::string& name) {
    return std::find(events.begin(), events.end(), name) != events.end();
  }
  int Pref(const std::string& key) {
    json::Value answer = drive.Send("prefs");
    const json::Value* v = answer.Find("prefs")->Find(key);
    if (v && v->AsInt()) return static_cast<int>(*v->AsInt());
    return v && v->AsString() ? std::stoi(*v->AsString()) : -1;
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

// Past level 8, each win counts; with no video at the last visit the
// turtle comes back at the fourth counted win, and not before.
TEST_F(TurtleJourney, ComesBackAtTheFourthCountedWin) {
  journey::ReturningPlayerUpTo(drive, 13);
  drive.Send("set m_FirstShowTurtle \"0\"");
  drive.Send("set TurtleSuccessLevel 2");
  drive.Send("wait 4");
  ASSERT_TRUE(NextLevel(drive));
  ASSERT_EQ(*drive.Send("board").Find("level")->AsInt(), 13);
  std::vector<std::string> third = WinAndComeHome();
  EXPECT_FALSE(Has(third, "TurtleEnter")) << "three counted wins are not yet four";
  EXPECT_EQ(Pref("TurtleSuccessLevel"), 3);
  ASSERT_TRUE(NextLevel(drive));
  ASSERT_EQ(*drive.Send("board").Find("level")->AsInt(), 14);
  std::vector<std::string> fourth = WinAndComeHome();
  EXPECT_TRUE(Has(fourth, "TurtleEnter")) << "the fourth counted win brings the turtle";
  EXPECT_EQ(Pref("TurtleSuccessLevel"), 0) << "its entry starts the count again";
  ExpectClean();
}

TEST_F(TurtleJourney, LeftAloneItLeavesAfterThirtySeconds) {
  WinLevelSevenAndComeHome();
  drive.Send("wait 6");
  ASSERT_TRUE(BubbleTap()) << drive.Send("screen").Dump();
  // The countdown runs inside the bubble's body (the picture's body spans
  // 7.5% to 92.5% of its width and 13% to 59% of its height; the tail hangs below).
  json::Value tank = drive.Send("tank");
  const json::Value* offer = tank.Find("offer");
  ASSERT_TRUE(offer && offer->Find("rect") && offer->Find("bar")) << tank.Dump();
  auto at = [](const json::Value& r, size_t i) { return static_cast<double>(*(*r.AsArray())[i].AsInt()); };
  const json::Value &body = *offer->Find("rect"), &bar = *offer->Find("bar");
  EXPECT_GE(at(bar, 0), at(body, 0) + 0.075 * at(body, 2));
  EXPECT_LE(at(bar, 0) + at(bar, 2), at(body, 0) + 0.925 * at(body, 2));
  EXPECT_GE(at(bar, 1), at(body, 1) + 0.13 * at(body, 3));
  EXPECT_LE(at(bar, 1) + at(bar, 3), at(body, 1) + 0.59 * at(body, 3)) << "the bar hangs below the body";
  drive.Send("wait 20");
  EXPECT_TRUE(BubbleTap()) << "still waiting at 26 s";
  drive.Send("wait 12");
  EXPECT_FALSE(BubbleTap());
  drive.Send("wait 3");
  ExpectClean();
}

}  // namespace
