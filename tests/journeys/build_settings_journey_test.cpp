// The build's settings file decides what the services are started with: a
// settings file given in an overlay changes the ad units and the store page
// that the journal shows, and the services report the build's version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

namespace {

struct Started {
  std::string interstitial, rewarded, banner, storePage, bannerData;
};

// What the ad layer was started with, from the journal of the first seconds at home.
Started StartedWith(DriverClient& drive) {
  drive.Send("outcome consent accept");
  journey::ReturningPlayerUpTo(drive, 5);
  drive.Send("wait 1");
  Started s;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    auto text = [&e](const char* key) {
      const json::Value* v = e.Find(key);
      return v && v->AsString() ? *v->AsString() : std::string();
    };
    const std::string port = text("port"), call = text("call");
    const json::Value* params = e.Find("params");
    if (port == "interstitial" && call == "load" && s.interstitial.empty()) s.interstitial = text("name");
    const json::Value* format = params && params->IsObject() ? params->Find("format") : nullptr;
    if (port == "mediation" && call == "load" && s.rewarded.empty() && format && format->AsString() &&
        *format->AsString() == "REWARDED")
      s.rewarded = text("name");
    if (port == "mediation" && call == "createBanner") s.banner = text("name");
    if (port == "mediation" && call == "bannerCustomData")
      s.bannerData = *params->Find("customData")->AsString();
    if (port == "bidder" && call == "storeUrl") s.storePage = *params->Find("url")->AsString();
  }
  return s;
}

TEST(BuildSettingsJourney, TheSettingsFileGivesTheAdUnitsTheStorePageAndTheVersion) {
  setenv("TZ", "UTC", 1);
  {
    DriverClient drive({});
    Started s = StartedWith(drive);
    EXPECT_EQ(s.storePage, "https://example.com/store/apps/details?id=com.example.lumbrel");
    EXPECT_EQ(s.interstitial, "3f9c2a7d5e1b8c04");
    EXPECT_EQ(s.bannerData, R"({"app_version":"1.0.2"})") << "the build's version, not the device's own";
  }
  journey::Overlay overlay;
  overlay.Write("BuildSettings.json", R"({
    "Version": "1.0.4",
    "StorePage": "https://example.com/store/apps/details?id=com.example.other",
    "InterstitialUnit": "other-interstitial",
    "RewardedUnit": "other-rewarded",
    "BannerUnit": "other-banner",
    "AdSdkKey": "other-key"
  })");
  {
    DriverClient drive({.overlay = overlay.Path()});
    Started s = StartedWith(drive);
    EXPECT_EQ(s.storePage, "https://example.com/store/apps/details?id=com.example.other");
    EXPECT_EQ(s.interstitial, "other-interstitial");
    EXPECT_EQ(s.rewarded, "other-rewarded");
    EXPECT_EQ(s.banner, "other-banner");
    EXPECT_EQ(s.bannerData, R"({"app_version":"1.0.4"})");
  }
}

}  // namespace
