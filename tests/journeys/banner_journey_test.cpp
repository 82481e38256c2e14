// The test banner sits on the bottom edge of every screen height.
#include <gtest/gtest.h>

#include <cstdlib>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

// 150 canvas units on a 1080-wide canvas, at 540 pixels wide.
constexpr double kStripHalf = 37.5;

TEST(BannerJourney, TheBannerIsOnTheBottomEdgeAtEachHeight) {
  // Set before the driver is made; the last argument, 1, replaces any TZ already in the
  // environment.
  setenv("TZ", "UTC", 1);
  for (int height : {960, 1200}) {
    SCOPED_TRACE(height);
    // The screen size is given at construction, so each height needs a driver of its own.
    DriverClient drive({.size = "540x" + std::to_string(height)});
    journey::ReturningPlayerUpTo(drive, 5);
    drive.Send("wait 3");
    for (const char* step : {"RectButtom/BtnGame", "BtnPlay"}) {
      // The screen is asked for again at each step, because the second button is looked up only
      // after the first tap and its wait.
      auto tap = FindTap(drive.Send("screen"), step);
      ASSERT_TRUE(tap) << step;
      drive.Send("tap " + std::to_string(tap->first) + " " + std::to_string(tap->second));
      drive.Send("wait 4");
    }
    bool found = false;
    json::Value screen = drive.Send("screen");
    for (const json::Value& item : *screen.Find("items")->AsArray()) {
      if (*item.Find("path")->AsString() != "StandInBanner/Strip/Label") continue;
      const json::Array& rect = *item.Find("rect")->AsArray();
      // The rect is x, y, width, height with y growing downwards. At height 960 the label's centre
      // should lie near 960 - 37.5 = 922.5.
      double centre = static_cast<double>(*rect[1].AsInt()) + static_cast<double>(*rect[3].AsInt()) / 2.0;
      EXPECT_NEAR(centre, height - kStripHalf, 4.0);
      found = true;
    }
    // Without this, a screen with no banner label would pass, as the loop would check nothing.
    EXPECT_TRUE(found);
  }
}

}  // namespace
