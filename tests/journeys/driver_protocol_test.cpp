// The driver's own words: what outside checks rely on.
#include <gtest/gtest.h>

#include "journeys/driver_client.h"

namespace {

TEST(DriverProtocol, AnswersEveryLineAndRefusesWhatItCannotDo) {
  DriverClient drive({});
  drive.Send("set Probe 5");
  json::Value prefs = drive.Send("prefs");
  ASSERT_NE(prefs.Find("prefs"), nullptr);
  EXPECT_EQ(prefs.Find("prefs")->Find("Probe")->AsInt(), 5);
  for (const char* bad : {"nope", "wait x", "tap 1", "set K", "set K [1]", "bench 0", "key", "key shift",
                          "text", "text \"open", "drag 1 2 3", "drag 1 2 3 4 -5"})
    EXPECT_EQ(drive.Send(bad, true).Find("ok")->AsBool(), false) << bad;
  drive.Send("wait 0.5");
  json::Value stats = drive.Send("stats");
  for (const char* field : {"errors", "missing", "nodes", "tweens", "routines", "textureBytes"})
    EXPECT_NE(stats.Find(field), nullptr) << field;
  EXPECT_NE(drive.Send("screen").Find("scene"), nullptr);
}

TEST(DriverProtocol, TheSameDataFolderIsARestart) {
  DriverClient drive({});
  drive.Send("set Kept \"yes\"");
  drive.Send("wait 0.1");
  drive.Kill();
  drive.Restart();
  EXPECT_EQ(*drive.Send("prefs").Find("prefs")->Find("Kept")->AsString(), "yes");
}

}  // namespace
