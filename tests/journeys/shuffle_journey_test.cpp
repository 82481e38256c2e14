// The free shuffle of a board with no move, played by taps: the re-dealt
// board stays fitted to the screen and plays on to a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

namespace {

using journey::Point;

// Six stacks of two across a board three times wider than the screen, whose
// free tops all differ: no move at the start.
constexpr const char* kWideNoMoveLevel =
    R"({"id":25,"limitTime":180,"valueList":[1,2,3,4,5,6,2,3,4,5,6,1],"cardList":[)"
    R"([-15,0,0],[-9,0,0],[-3,0,0],[3,0,0],[9,0,0],[15,0,0],)"
    R"([-15,0,1],[-9,0,1],[-3,0,1],[3,0,1],[9,0,1],[15,0,1]]})";
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kTops = 6;

bool Shuffled(DriverClient& drive) {
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (const json::Value* name = e.Find("name"); name && *name->AsString() == "UseProp_Shuffle") return true;
  return false;
}

void Enter(DriverClient& drive) {
  journey::ReturningPlayerAt(drive, 25);
  drive.Send("wait 3");
  ASSERT_TRUE(journey::TapItem(drive, "RectButtom/BtnGame"));
  drive.Send("wait 2");
  ASSERT_TRUE(journey::TapItem(drive, "BtnPlay"));
  drive.Send("wait 3");
}

TEST(ShuffleJourney, TheFreeShuffleKeepsTheBoardFittedAndPlaysOnToAWin) {
  setenv("TZ", "UTC", 1);
  journey::Overlay overlay({{25, kWideNoMoveLevel}});
  DriverClient drive(
      {.size = std::to_string(kWidth) + "x" + std::to_string(kHeight), .overlay = overlay.Path()});
  Enter(drive);
  // The deal-in; the first test finds no move and shuffles, then play resumes.
  json::Value board;
  for (int i = 0; i < 100; ++i) {
    drive.Send("wait 0.2");
    board = drive.Send("board", true);
    if (board.Find("state") && journey::State(board) == "Start") break;
  }
  ASSERT_TRUE(board.Find("state"));
  ASSERT_EQ(journey::State(board), "Start");
  ASSERT_TRUE(Shuffled(drive));
  drive.Send("wait 1");
  // The re-dealt tops are all on the screen, and the board still spans it.
  board = drive.Send("board");
  std::vector<Point> tops;
  for (const json::Value& tile : *board.Find("tiles")->AsArray())
    if (*tile.Find("free")->AsBool() && tile.Find("tap")) tops.push_back(journey::TapOf(tile));
  ASSERT_EQ(tops.size(), size_t(kTops));
  int left = kWidth, right = 0;
  for (auto [x, y] : tops) {
    EXPECT_TRUE(x > 0 && x < kWidth && y > 0 && y < kHeight) << x << "," << y;
    left = std::min(left, x), right = std::max(right, x);
  }
  EXPECT_GT(right - left, kWidth / 2);
  EXPECT_EQ(journey::PlayLevel(drive), "GameOver");
  drive.Send("wait 2");
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

}  // namespace
