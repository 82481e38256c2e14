// A new player's first start: the notice, the consent form, then level 1
// ready to play with nothing over it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "journeys/driver_client.h"

namespace {

TEST(FirstStartJourney, AcceptingConsentLeadsStraightIntoLevelOne) {
  setenv("TZ", "UTC", 1);
  DriverClient drive({.acceptConsent = false});
  drive.Send("wait 2");
  for (const char* button : {"Continue", "Accept"}) {
    SCOPED_TRACE(button);
    auto tap = FindTap(drive.Send("screen"), button);
    ASSERT_TRUE(tap);
    drive.Send("tap " + std::to_string(tap->first) + " " + std::to_string(tap->second));
    drive.Send("wait 2");
  }
  drive.Send("wait 4");
  json::Value screen = drive.Send("screen");
  EXPECT_EQ(*screen.Find("scene")->AsString(), "GameScene");
  EXPECT_TRUE(screen.Find("dialogs")->AsArray()->empty()) << screen.Dump();
  EXPECT_EQ(*drive.Send("board").Find("level")->AsInt(), 1);
}

}  // namespace
