// The rules of a level played by taps on small boards of our own: the stars
// a win earns by the time left, what a time-out and its revive cost, the life
// a killed app owes, and group B's no-move loss and its video revive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

namespace {

using journey::TopDialog;

// One free pair on a normal level up to 20, with the limit of the star table.
constexpr const char* kStarLevel =
    R"({"id":19,"limitTime":180,"valueList":[7,7],"cardList":[[-4,0,0],[4,0,0]]})";
// One free pair and a short limit: a time-out is only a wait away.
constexpr const char* kShortLevel =
    R"({"id":17,"limitTime":20,"valueList":[7,7],"cardList":[[-4,0,0],[4,0,0]]})";
// Four stacks whose free tops all differ: no move at the start, and a shuffle can mend it.
constexpr const char* kNoMoveLevel =
    R"({"id":25,"limitTime":180,"valueList":[1,2,3,4,2,3,4,1],)"
    R"("cardList":[[-6,0,0],[-2,0,0],[2,0,0],[6,0,0],[-6,0,1],[-2,0,1],[2,0,1],[6,0,1]]})";

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void TapAt(DriverClient& drive, const json::Value& tap) {
  const json::Array& xy = *tap.AsArray();
  drive.Send("tap " + std::to_string(*xy[0].AsInt()) + " " + std::to_string(*xy[1].AsInt()));
}

bool Tap(DriverClient& drive, const std::string& pathEnd) {
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("tap") && EndsWith(*item.Find("path")->AsString(), pathEnd)) {
      TapAt(drive, *item.Find("tap"));
      return true;
    }
  return false;
}

std::string Scene(DriverClient& drive) { return *drive.Send("screen").Find("scene")->AsString(); }

// Seconds left on the level's clock, from its "m:ss" label.
int SecondsLeft(DriverClient& drive) {
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (EndsWith(*item.Find("path")->AsString(), "LimitTime/Label")) {
      const std::string& text = *item.Find("text")->AsString();
      return std::stoi(text.substr(0, text.find(':'))) * 60 + std::stoi(text.substr(text.find(':') + 1));
    }
  return -1;
}

// Matches free pairs until the level is over; false if no pair is left first.
bool MatchAll(DriverClient& drive) {
  for (int step = 0; step < 20; ++step) {
    json::Value board = drive.Send("board");
    if (*board.Find("state")->AsString() == "GameOver" || board.Find("tiles")->AsArray()->empty())
      return true;
    std::map<int64_t, std::vector<const json::Value*>> free;
    for (const json::Value& tile : *board.Find("tiles")->AsArray())
      if (tile.Find("tap") && *tile.Find("free")->AsBool())
        free[*tile.Find("face")->AsInt()].push_back(&tile);
    auto pair = std::find_if(free.begin(), free.end(), [](auto& f) { return f.second.size() >= 2; });
    if (pair == free.end()) return false;
    TapAt(drive, *pair->second[0]->Find("tap"));
    TapAt(drive, *pair->second[1]->Find("tap"));
    drive.Send("wait 0.7");
  }
  return false;
}

struct Wallet {
  int64_t coins = 0, lives = 0;
};

Wallet WalletOf(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* user = prefs.Find("prefs")->Find("UserData");
  std::optional<json::Value> data = user ? json::Value::Parse(*user->AsString()) : std::nullopt;
  auto field = [&](const char* key, int64_t fallback) {
    const json::Value* v = data ? data->Find(key) : nullptr;
    return v ? v->AsInt().value_or(fallback) : fallback;
  };
  return {field("Coins", 0), field("LifePower", 5)};
}

// The analytics event's parameters, text by name, from the entries since the last look.
std::map<std::string, std::string> Reported(DriverClient& drive, const std::string& event) {
  std::map<std::string, std::string> params;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (*e.Find("port")->AsString() == "analytics" && e.Find("name") && *e.Find("name")->AsString() == event)
      for (const auto& [key, value] : *e.Find("params")->AsObject())
        params[key] = value.AsString() ? *value.AsString() : value.Dump();
  return params;
}

struct LevelRulesJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }

  // A returning player at `level` with `coins`, into the level by the home's Play.
  static void Enter(DriverClient& drive, int level, int coins = 0) {
    journey::ReturningPlayerAt(drive, level);
    if (coins) drive.Send("set UserData \"{\\\"Coins\\\":" + std::to_string(coins) + "}\"");
    drive.Send("wait 3");
    ASSERT_TRUE(Tap(drive, "/BtnGame"));
    drive.Send("wait 2");
    ASSERT_TRUE(Tap(drive, "/BtnPlay"));
    drive.Send("wait 6");
    ASSERT_EQ(Scene(drive), "GameScene");
  }
  static void NoErrors(DriverClient& drive) {
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
    EXPECT_EQ(*stats.Find("missing")->AsInt(), 0);
  }
  journey::Overlay overlay{{{19, kStarLevel}, {17, kShortLevel}, {25, kNoMoveLevel}}};
};

TEST_F(LevelRulesJourney, AWinEarnsStarsByTheTimeLeft) {
  struct Case {
    int left, stars;
  };
  for (Case c : {Case{108, 3}, {107, 2}, {54, 2}, {53, 1}, {8, 0}}) {
    SCOPED_TRACE(c.left);
    DriverClient drive({.overlay = overlay.Path()});
    Enter(drive, 19);
    drive.Send("journal");
    int left = SecondsLeft(drive);
    ASSERT_GT(left, c.left + 2);
    drive.Send("wait " + std::to_string(left - c.left - 2));
    while (SecondsLeft(drive) > c.left) drive.Send("wait 0.05");
    ASSERT_TRUE(MatchAll(drive));
    drive.Send("wait 2");
    auto won = Reported(drive, "CompleteLevelSuccess");
    EXPECT_EQ(won["l_remain_time"], std::to_string(c.left));
    EXPECT_EQ(won["l_get_star"], std::to_string(c.stars));
  }
}

TEST_F(LevelRulesJourney, ATimeOutAndAPaidReviveThenTheWayHomeCost200CoinsAndOneLife) {
  DriverClient drive({.overlay = overlay.Path()});
  Enter(drive, 17, 500);
  drive.Send("wait 25");
  ASSERT_EQ(TopDialog(drive), "PanelPopResultFail_A");
  ASSERT_TRUE(Tap(drive, "/Revive1Btn"));
  drive.Send("wait 3");
  EXPECT_EQ(TopDialog(drive), "");
  EXPECT_EQ(WalletOf(drive).coins, 300);
  EXPECT_GT(SecondsLeft(drive), 0);
  // The revive's added time runs out too.
  for (int i = 0; i < 10 && TopDialog(drive).empty(); ++i) drive.Send("wait 10");
  ASSERT_EQ(TopDialog(drive), "PanelPopResultFail_A");
  ASSERT_TRUE(Tap(drive, "/BtnClose"));
  drive.Send("wait 5");
  EXPECT_EQ(Scene(drive), "MainScene");
  Wallet after = WalletOf(drive);
  EXPECT_EQ(after.coins, 300);
  EXPECT_EQ(after.lives, 4);
  NoErrors(drive);
}

TEST_F(LevelRulesJourney, KillingTheAppMidLevelCostsOneLifeAtTheNextStartOnly) {
  DriverClient drive({.overlay = overlay.Path()});
  Enter(drive, 19);
  drive.Send("wait 2");
  EXPECT_EQ(WalletOf(drive).lives, 5);
  drive.Kill();
  drive.Restart();
  drive.Send("wait 5");
  EXPECT_EQ(Scene(drive), "MainScene");
  EXPECT_EQ(WalletOf(drive).lives, 4);
  drive.Stop();
  drive.Restart();
  drive.Send("wait 5");
  EXPECT_EQ(WalletOf(drive).lives, 4);
  NoErrors(drive);
}

TEST_F(LevelRulesJourney, GroupBLosesWithoutMovesRevivesByVideoAndWins) {
  DriverClient drive({.overlay = overlay.Path()});
  drive.Send("remote lumbrel_player_have_fail_group 2");
  drive.Send("outcome ad earn");
  Enter(drive, 25);
  ASSERT_EQ(TopDialog(drive), "PanelPopResultFail");
  EXPECT_EQ(*drive.Send("board").Find("state")->AsString(), "GameOver");
  ASSERT_TRUE(Tap(drive, "/VideoBtn"));
  for (int i = 0; i < 10 && !TopDialog(drive).empty(); ++i) drive.Send("wait 1");
  drive.Send("wait 2");
  ASSERT_EQ(*drive.Send("board").Find("state")->AsString(), "Start");
  drive.Send("journal");
  ASSERT_TRUE(MatchAll(drive));
  drive.Send("wait 2");
  EXPECT_EQ(Reported(drive, "CompleteLevelSuccess")["l_id"], "25");
  NoErrors(drive);
}

}  // namespace
