// What a tile shows of the level it is in, read through the driver: a tile
// whose face a goal asks for wears the goal background, and only those.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

// Level 9 asks for six pairs of one face.
constexpr int kNormalGoalLevel = 9;

void PressPlay(DriverClient& drive, int level) {
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("set CurrentMaxLevel " + std::to_string(level));
  drive.Send("wait 3");
  ASSERT_TRUE(journey::TapItem(drive, "RectButtom/BtnGame"));
  drive.Send("wait 2");
  ASSERT_TRUE(journey::TapItem(drive, "BtnPlay"));
  drive.Send("wait 6");
}

TEST(TileLookJourney, TheFacesThatAGoalAsksForWearTheGoalBackground) {
  DriverClient drive({});
  PressPlay(drive, kNormalGoalLevel);
  json::Value board = drive.Send("board");
  std::set<int64_t> wanted;
  for (const json::Value& goal : *board.Find("goals")->AsArray())
    if (const json::Value* faces = goal.Find("faces"))
      for (const json::Value& face : *faces->AsArray()) wanted.insert(*(*face.AsArray())[0].AsInt());
  ASSERT_FALSE(wanted.empty());
  int marked = 0, plain = 0;
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) {
    const json::Value* goal = tile.Find("goal");
    if (!goal) continue;
    bool wants = wanted.count(*tile.Find("face")->AsInt()) > 0;
    EXPECT_EQ(*goal->AsBool(), wants) << tile.Dump();
    (wants ? marked : plain) += 1;
  }
  EXPECT_GE(marked, 2);
  EXPECT_GT(plain, 0);
}

}  // namespace
