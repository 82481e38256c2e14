// The cheat panel through the settings dialog's hidden taps, in a test-mode
// build that is not a product, and its absence in the product build.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>

#include "framework/data/json_util.h"
#include "journeys/driver_client.h"
#include "tools/base/temp_folder.h"

namespace tools {
namespace {

bool TryTap(DriverClient& drive, const std::string& what) {
  auto at = FindTap(drive.Send("screen"), what);
  if (at) drive.Send(fmt::format("tap {} {}", at->first, at->second));
  return at.has_value();
}

void Tap(DriverClient& drive, const std::string& what) { EXPECT_TRUE(TryTap(drive, what)) << what; }

// Opens the settings and taps the hidden show button ten times; gives the taps that landed.
int TapTheEasterEgg(DriverClient& drive) {
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("set CurrentMaxLevel 5");
  drive.Send("wait 3");
  Tap(drive, "/BtnSetting");
  drive.Send("wait 1");
  int landed = 0;
  for (int i = 0; i < 10; ++i) {
    landed += TryTap(drive, "/BtnEasterEggShow");
    drive.Send("wait 0.3");  // the buttons' guard ignores taps that come too fast
  }
  drive.Send("wait 1");
  return landed;
}

TEST(CheatJourney, HiddenTapsOpenThePanelOnlyOutsideAProduct) {
  setenv("TZ", "UTC", 1);
  TempFolder overlay;
  std::string settings = *ReadText(std::filesystem::path(LUMBREL_SOURCE_ASSETS) / "BuildSettings.json");
  auto replace = [&](const std::string& from, const std::string& to) {
    settings.replace(settings.find(from), from.size(), to);
  };
  replace("\"Product\": true", "\"Product\": false");
  replace("\"Version\": \"1.0.2\"", "\"Version\": \"1.0.3\"");  // an odd last digit: test mode
  overlay.Write("BuildSettings.json", settings);

  DriverClient test({.overlay = overlay.Path().string()});
  EXPECT_EQ(TapTheEasterEgg(test), 10);
  Tap(test, "GameCheat/BtnCheat");
  Tap(test, "/BtnAddCoin");
  test.Send("wait 1");
  json::Value prefs = test.Send("prefs");
  const json::Value* user = prefs.Find("prefs")->Find("UserData");
  ASSERT_TRUE(user && user->AsString());
  EXPECT_NE(user->AsString()->find("\"Coins\":10000"), std::string::npos) << *user->AsString();
  // The level is typed on the keyboard; Esc while typing only leaves the
  // field, and with no field focused it is the back key again.
  auto dialogs = [&test] { return test.Send("screen").Find("dialogs")->Dump(); };
  std::string before = dialogs();
  Tap(test, "/LevelInputField");
  test.Send("text 30");
  test.Send("key escape");
  EXPECT_EQ(dialogs(), before);
  Tap(test, "/BtnGoLevel");
  test.Send("wait 1");
  EXPECT_EQ(test.Send("prefs").Find("prefs")->Find("CurrentMaxLevel")->AsInt(), 30);
  before = dialogs();
  test.Send("key escape");
  test.Send("wait 1");
  EXPECT_NE(dialogs(), before);
  json::Value stats = test.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();

  DriverClient product({});
  TapTheEasterEgg(product);
  json::Value screen = product.Send("screen");
  EXPECT_EQ(screen.Dump().find("GameCheat"), std::string::npos);
}

}  // namespace
}  // namespace tools
