// The live features played through the driver: the streak's season clock
// and the home widgets' dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "journeys/driver_client.h"

namespace {

void Returning(DriverClient& drive, int maxLevel) {
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("set CurrentMaxLevel " + std::to_string(maxLevel));
}

int64_t Pref(DriverClient& drive, const std::string& key) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* value = prefs.Find("prefs")->Find(key);
  if (!value) return -1;
  // The season's end is kept as text.
  if (const std::string* text = value->AsString()) return std::stoll(*text);
  return value->AsInt().value_or(-1);
}

bool Tap(DriverClient& drive, const std::string& pathEnd) {
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray()) {
    const std::string& path = *item.Find("path")->AsString();
    const json::Value* tap = item.Find("tap");
    if (!tap || path.size() < pathEnd.size() ||
        path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd))
      continue;
    const auto& xy = *tap->AsArray();
    drive.Send("tap " + std::to_string(*xy[0].AsInt()) + " " + std::to_string(*xy[1].AsInt()));
    return true;
  }
  return false;
}

std::string TopDialog(DriverClient& drive) {
  json::Value screen = drive.Send("screen");
  const auto& dialogs = *screen.Find("dialogs")->AsArray();
  return dialogs.empty() ? "" : *dialogs[0].AsString();
}

struct LiveJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(LiveJourney, StreakSeasonEndsOnMondayAtFourAndARestartKeepsIt) {
  DriverClient drive({.now = "2025-01-05T12:00:00Z"});
  Returning(drive, 33);
  drive.Send("wait 2");
  EXPECT_EQ(Pref(drive, "WinStreakEndTime"), 1736136000);
  drive.Restart();
  drive.Send("wait 2");
  EXPECT_EQ(Pref(drive, "WinStreakEndTime"), 1736136000);
}

TEST_F(LiveJourney, EachHomeWidgetOpensItsDialog) {
  DriverClient drive({.now = "2025-01-05T12:00:00Z"});
  Returning(drive, 33);
  drive.Send("wait 3");
  struct Case {
    const char* entry;
    const char* dialog;
  };
  for (Case c : {Case{"HomeBtnTask/Btn", "PanelTask"}, Case{"HomeBtnLevelStar/Btn", "PanelLevelStarActive"},
                 Case{"WaterInHomeItem/UnlockItem", "PanelWaterDropActive"},
                 Case{"WinStreakBtn", "PanelPopWinStreak"}}) {
    SCOPED_TRACE(c.entry);
    ASSERT_TRUE(Tap(drive, c.entry));
    drive.Send("wait 1.5");
    EXPECT_EQ(TopDialog(drive), c.dialog);
    if (!Tap(drive, "BtnClose")) Tap(drive, "ContinueBtn");
    drive.Send("wait 1.5");
    EXPECT_EQ(TopDialog(drive), "");
  }
  json::Value stats = drive.Send("stats");
  EXPECT_EQ(stats.Find("errors")->AsArray()->size(), 0u);
  EXPECT_EQ(stats.Find("missing")->AsInt(), 0);
}

}  // namespace
