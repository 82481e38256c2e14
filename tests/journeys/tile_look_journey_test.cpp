// What a tile shows of the level it is in, read through the driver: a tile
// whose face a goal asks for wears the goal background, and only those; a
// pufferfish on a covered tile is shaded with it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

// Level 9 asks for six pairs of one face; level 16 for eight pufferfish.
constexpr int kNormalGoalLevel = 9;
constexpr int kPufferLevel = 16;

void PressPlay(DriverClient& drive, int level) {
  journey::ReturningPlayerUpTo(drive, level);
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

gfx::RgbaImage Shot(DriverClient& drive) {
  std::optional<gfx::RgbaImage> shot = journey::TakeShot(drive);
  EXPECT_TRUE(shot);
  return shot ? *shot : gfx::RgbaImage{};
}

// The pixels of the pufferfish's own bright yellow skin in a square around a
// point: the shade over a covered tile darkens them out of that range.
int BrightPufferPixels(const gfx::RgbaImage& shot, journey::Point at, int half) {
  int count = 0;
  for (int y = at.second - half; y <= at.second + half; ++y)
    for (int x = at.first - half; x <= at.first + half; ++x) {
      if (x < 0 || y < 0 || x >= shot.size.x || y >= shot.size.y) continue;
      const uint8_t* p = &shot.pixels[size_t(y * shot.size.x + x) * 4];
      if (p[0] > 220 && p[1] > 150 && p[2] < 110) ++count;
    }
  return count;
}

TEST(TileLookJourney, APufferfishIsShadedWithTheTileThatItSitsOn) {
  DriverClient drive({});
  PressPlay(drive, kPufferLevel);
  json::Value board = drive.Send("board");
  gfx::RgbaImage shot = Shot(drive);
  int shaded = 0, bright = 0;
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) {
    if (*tile.Find("kind")->AsString() != "MoveTarget" || !tile.Find("tap")) continue;
    int yellow = BrightPufferPixels(shot, journey::TapOf(tile), 10);
    if (*tile.Find("shaded")->AsBool()) {
      EXPECT_EQ(yellow, 0) << "a shaded tile's pufferfish shows its bright skin: " << tile.Dump();
      ++shaded;
    } else {
      EXPECT_GT(yellow, 40) << "a free tile's pufferfish is bright: " << tile.Dump();
      ++bright;
    }
  }
  EXPECT_GT(shaded, 0);
  EXPECT_GT(bright, 0);
}

}  // namespace
