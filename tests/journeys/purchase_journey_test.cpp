// A purchase from the home screen reaches the store and its goods arrive.
#include <gtest/gtest.h>

#include <cstdlib>

#include "journeys/driver_client.h"

namespace {

TEST(PurchaseJourney, NoAdsBoughtFromHomeRemovesAdsAndItsEntries) {
  setenv("TZ", "UTC", 1);
  DriverClient drive({});
  drive.Send("outcome store buy");
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("set CurrentMaxLevel 4");
  drive.Send("wait 3");
  auto noAds = FindTap(drive.Send("screen"), "RectRight/BtnNoAd1");
  ASSERT_TRUE(noAds);
  drive.Send("tap " + std::to_string(noAds->first) + " " + std::to_string(noAds->second));
  drive.Send("wait 1");
  json::Value prefs = drive.Send("prefs");
  const json::Value* removed = prefs.Find("prefs")->Find("IsRemoveAd");
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->AsInt(), 1);
  auto done = FindTap(drive.Send("screen"), "Continue");
  ASSERT_TRUE(done);
  drive.Send("tap " + std::to_string(done->first) + " " + std::to_string(done->second));
  drive.Send("wait 1.5");
  EXPECT_FALSE(FindTap(drive.Send("screen"), "RectRight/BtnNoAd1"));
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

}  // namespace
