// The live features played through the driver: the streak's season clock
// and the home widgets' dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using journey::ReturningPlayerUpTo;
using journey::TopDialog;

// After a win, the success panel's Continue once it takes taps (12 s at most).
bool TapContinueWhenItShows(DriverClient& drive) {
  for (int i = 0; i < 12; ++i) {
    drive.Send("wait 1");
    if (journey::TapItem(drive, "ContinueBtn")) return true;
  }
  return false;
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

// A stored record's field, the record being kept as JSON text.
int64_t RecordField(DriverClient& drive, const std::string& key, const std::string& field) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* value = prefs.Find("prefs")->Find(key);
  if (!value || !value->AsString()) return -1;
  std::optional<json::Value> record = json::Value::Parse(*value->AsString());
  return record ? record->Find(field)->AsInt().value_or(-1) : -1;
}

struct LiveJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(LiveJourney, StreakSeasonEndsOnMondayAtFourAndARestartKeepsIt) {
  DriverClient drive({.now = "2025-01-05T12:00:00Z"});
  ReturningPlayerUpTo(drive, 33);
  drive.Send("wait 2");
  EXPECT_EQ(Pref(drive, "WinStreakEndTime"), 1736136000);
  drive.Restart();
  drive.Send("wait 2");
  EXPECT_EQ(Pref(drive, "WinStreakEndTime"), 1736136000);
}

TEST_F(LiveJourney, EachHomeWidgetOpensItsDialog) {
  DriverClient drive({.now = "2025-01-05T12:00:00Z"});
  ReturningPlayerUpTo(drive, 33);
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

// Level 14 is the tenth level after the first interstitial, so its win
// offers the removal of ads; the water-drop season and the star meter are
// open, and the calendar waits for a level played today.
TEST_F(LiveJourney, WinningLevelFourteenShowsEachDueScreenInTurnThenPlayAnswers) {
  DriverClient drive({.now = "2025-01-06T12:00:00Z"});
  ReturningPlayerUpTo(drive, 14);
  drive.Send("outcome ad earn");
  drive.Send(
      "set DailyPlayGameInfo \"{\\\"m_DateTime\\\":\\\"2025-01-06T04:00:00.0000000\\\","
      "\\\"m_PlayedGame\\\":false}\"");
  drive.Send("wait 3");
  EXPECT_EQ(TopDialog(drive), "");  // nothing played today: the calendar waits
  ASSERT_TRUE(journey::NextLevel(drive));
  ASSERT_EQ(*drive.Send("board").Find("level")->AsInt(), 14);
  ASSERT_EQ(journey::PlayLevel(drive), "GameOver");
  ASSERT_TRUE(TapContinueWhenItShows(drive));

  // Each due screen in turn, closed as a player would.
  std::vector<std::string> seen;
  for (int i = 0; i < 60 && (seen.empty() || seen.back() != "PanelPopDailyReward"); ++i) {
    drive.Send("wait 1");
    json::Value screen = drive.Send("screen");
    const json::Array& dialogs = *screen.Find("dialogs")->AsArray();
    ASSERT_LE(dialogs.size(), 1u) << screen.Dump();
    if (dialogs.empty()) continue;
    const std::string& top = *dialogs[0].AsString();
    if (seen.empty() || seen.back() != top) seen.push_back(top);
    // The offer is declined; a reward pop-up waiting for a tap gets it.
    if (top != "PanelPopDailyReward" && !journey::TapItem(drive, "BtnClose"))
      journey::TapItem(drive, "BgBtn");
  }
  auto at = [&](const std::string& name) { return std::find(seen.begin(), seen.end(), name) - seen.begin(); };
  ASSERT_LT(at("PanelPopDailyReward"), static_cast<long>(seen.size())) << testing::PrintToString(seen);
  EXPECT_LT(at("PanelPopPackageRemoveAds"), at("PanelGetRewardBox")) << testing::PrintToString(seen);
  EXPECT_LT(at("PanelGetRewardBox"), at("PanelPopDailyReward"));
  EXPECT_EQ(RecordField(drive, "LevelStarPlayerData", "RewardLevel"),
            RecordField(drive, "LevelStarPlayerData", "StarLevel"));
  // The drops taken on the board went into the season.
  EXPECT_GT(RecordField(drive, "WaterDropPlayerData", "WaterNum"), 0);

  // The calendar, once it has popped in, claims; then the level button answers.
  drive.Send("wait 1");
  ASSERT_TRUE(journey::TapTodayInCalendar(drive));
  drive.Send("wait 2");
  ASSERT_TRUE(journey::TapItem(drive, "Body/ClaimBtn"));
  drive.Send("wait 4");
  EXPECT_EQ(TopDialog(drive), "");
  EXPECT_EQ(Pref(drive, "DailySignInDays"), 1);
  ASSERT_TRUE(journey::TapItem(drive, "BtnGame"));
  drive.Send("wait 1.5");
  EXPECT_EQ(TopDialog(drive), "PanelPopEnterGame");
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  EXPECT_EQ(stats.Find("missing")->AsInt(), 0);
}

}  // namespace

// The won level fills both the season's last drop tier and the star meter's
// row: their two reward pop-ups come one after the other, never one over the
// other.
TEST_F(LiveJourney, TheLastDropTierAndAFullStarRowShowOnePopUpAtATime) {
  DriverClient drive({.now = "2025-01-06T12:00:00Z"});
  ReturningPlayerUpTo(drive, 20);
  drive.Send(
      "set WaterDropPlayerData \"{\\\"WaterNum\\\":139,\\\"StartTimeStamp\\\":1736150400,"
      "\\\"EndTimeStamp\\\":1736409600,\\\"RewardLevel\\\":3}\"");
  drive.Send("set LevelStarPlayerData \"{\\\"StarLevel\\\":0,\\\"StarNum\\\":2,\\\"RewardLevel\\\":0}\"");
  drive.Send(R"(set ShowDailyInfo "{\"m_DateTime\":\"2025-01-06T04:00:00.0000000\",\"m_CanShow\":false}")");
  drive.Send("wait 3");
  ASSERT_TRUE(journey::NextLevel(drive));
  ASSERT_EQ(journey::PlayLevel(drive), "GameOver");
  ASSERT_TRUE(TapContinueWhenItShows(drive));
  std::vector<std::string> seen;
  for (int i = 0; i < 80; ++i) {
    drive.Send("wait 0.5");
    json::Value screen = drive.Send("screen");
    const json::Array& dialogs = *screen.Find("dialogs")->AsArray();
    ASSERT_LE(dialogs.size(), 1u) << testing::PrintToString(seen) << screen.Dump();
    if (dialogs.empty()) continue;
    const std::string& top = *dialogs[0].AsString();
    if (seen.empty() || seen.back() != top) seen.push_back(top);
    if (top == "PanelGetReward" || top == "PanelGetRewardBox") journey::TapItem(drive, "BgBtn");
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), "PanelGetReward"), seen.end())
      << testing::PrintToString(seen);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "PanelGetRewardBox"), seen.end())
      << testing::PrintToString(seen);
  EXPECT_EQ(RecordField(drive, "WaterDropPlayerData", "RewardLevel"), 4);
  EXPECT_EQ(RecordField(drive, "LevelStarPlayerData", "RewardLevel"), 1);
}

// A task row shows one of its three states: under way with its bar and gift,
// complete with its gift and claim, claimed with its tick and nothing to tap.
TEST_F(LiveJourney, ATaskRowShowsOnlyWhatItsStateOffers) {
  DriverClient drive({.now = "2025-01-06T12:00:00Z"});
  ReturningPlayerUpTo(drive, 20);
  drive.Send(R"(set TaskPlayerData "{\"TaskDatas\":[{\"Type\":1,\"Progress\":3,\"Max\":3,\"IsGet\":false},)"
             R"({\"Type\":2,\"Progress\":0,\"Max\":1,\"IsGet\":false},)"
             R"({\"Type\":4,\"Progress\":2,\"Max\":2,\"IsGet\":true}],\"WeekProgress\":0,\"RewardLevel\":0,)"
             R"(\"WeekStartTimeStamp\":1736121600,\"WeekEndTimeStamp\":1736726400,)"
             R"(\"TaskStartTimeStamp\":1736121600,\"TaskEndTimeStamp\":1736208000}")");
  drive.Send("wait 3");
  ASSERT_TRUE(Tap(drive, "HomeBtnTask/Btn"));
  drive.Send("wait 1.5");
  ASSERT_EQ(TopDialog(drive), "PanelTask");
  // What each row offers a tap: the last part of each tappable path.
  auto offers = [&drive](const std::string& row) {
    std::vector<std::string> names;
    json::Value screen = drive.Send("screen");
    for (const json::Value& item : *screen.Find("items")->AsArray()) {
      const std::string& path = *item.Find("path")->AsString();
      if (item.Find("tap") && path.find("/" + row + "/") != std::string::npos)
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(offers("Task1"), (Names{"GetAwardRewardBtn", "FinishTaskBtn"}));
  EXPECT_EQ(offers("Task2"), Names{"UnderwayRewardBtn"});
  EXPECT_EQ(offers("Task3"), Names{});
  ASSERT_TRUE(Tap(drive, "Task1/GetAwardObj/FinishTaskBtn"));
  drive.Send("wait 1.5");
  ASSERT_TRUE(Tap(drive, "BgBtn"));
  drive.Send("wait 4");
  EXPECT_EQ(TopDialog(drive), "PanelTask");
  EXPECT_EQ(offers("Task1"), Names{}) << "a claimed row keeps nothing to tap";
  json::Value stats = drive.Send("stats");
  EXPECT_EQ(stats.Find("errors")->AsArray()->size(), 0u);
}
