// After boot every call that start-up installs across the layers is in
// place, whether the boot goes home or straight into the first level: none
// is missing, and none is left to a stand-in's answer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

TEST(HooksJourney, EveryHookIsInstalledAfterBoot) {
  setenv("TZ", "UTC", 1);
  for (bool returning : {false, true}) {
    SCOPED_TRACE(returning ? "a returning player, home" : "a first start, into level 1");
    DriverClient drive({});
    if (returning) {
      journey::ReturningPlayerUpTo(drive, 5);
      drive.Send("wait 4");
    } else {
      drive.Send("wait 2");
      drive.Send("tap 270 640");  // the privacy note's consent
      drive.Send("wait 6");
    }
    json::Value hooks = drive.Send("hooks");
    EXPECT_EQ(hooks.Find("missing")->Dump(), "[]");
    EXPECT_EQ(*drive.Send("screen").Find("scene")->AsString(), returning ? "MainScene" : "GameScene");
  }
}

}  // namespace
