// A full-screen ad over the game, played by taps: when the ad that follows a
// lost level opens, nothing of the level or of its dialogs shows round it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

using namespace journey;

namespace {

bool AdOpen(DriverClient& drive) { return !ScreenItems(drive.Send("screen"), "StandInScreen/").empty(); }

TEST(AdScreenJourney, TheAdAfterALostLevelCoversTheDialogsUnderIt) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 33);
  drive.Send("set UserData \"{\\\"LifePower\\\":5,\\\"PlayerMaxLifePower\\\":5,\\\"Coins\\\":50}\"");
  ASSERT_TRUE(StartLevelFromHome(drive));
  // The clock runs out: the offer to go on, then "Level Failed"; closing
  // that brings the ad.
  drive.Send("wait 400");
  ASSERT_TRUE(TapItem(drive, "BtnClose"));
  drive.Send("wait 2");
  ASSERT_TRUE(TapItem(drive, "BtnClose"));
  for (int i = 0; i < 10 && !AdOpen(drive); ++i) drive.Send("wait 0.5");
  ASSERT_TRUE(AdOpen(drive)) << "no ad after the lost level";
  drive.Send("wait 1");
  std::vector<ScreenItem> ad = ScreenItems(drive.Send("screen"), "StandInScreen/");
  int top = 960;
  for (const ScreenItem& item : ad) top = std::min(top, item.y);

  std::optional<gfx::RgbaImage> shot = TakeShot(drive);
  ASSERT_TRUE(shot);
  // The screen above the ad's own parts is one even colour: no ribbon, frame
  // or board of the level shows through.
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (int y = 4; y < top - 40; y += 2)
    for (int x = 4; x < shot->size.x - 4; x += 6) {
      const uint8_t* p = &shot->pixels[size_t(y * shot->size.x + x) * 4];
      for (int c = 0; c < 3; ++c) lo[c] = std::min(lo[c], int(p[c])), hi[c] = std::max(hi[c], int(p[c]));
    }
  ASSERT_GT(top, 100) << "the ad's parts start near the top";
  for (int c = 0; c < 3; ++c) EXPECT_LE(hi[c] - lo[c], 6) << "channel " << c << " varies above the ad";
}

}  // namespace
