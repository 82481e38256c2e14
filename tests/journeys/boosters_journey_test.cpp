// Boosters chosen in the level-start dialog, by taps: what the stock pays
// for is on the board when play starts, also on a level whose faces its
// file fixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

namespace {

// Four stacks of two with fixed faces whose free tops all differ: no pair of
// equal faces can be taken first, so the deal has no common pairs to offer.
constexpr const char* kFixedNoMoveLevel =
    R"({"limitTime":180,"valueList":[1,2,3,4,2,3,4,1],)"
    R"("cardList":[[-6,0,0],[-2,0,0],[2,0,0],[6,0,0],[-6,0,1],[-2,0,1],[2,0,1],[6,0,1]]})";
constexpr int kLevel = 40;

// Two goal tiles at the ends of a row and four plain tiles between them:
// two pairs for the boosters.
constexpr const char* kTwoPairsLevel =
    R"({"limitTime":180,"cardList":[[-10,0,0],[-6,0,0],[-2,0,0],[2,0,0],[6,0,0],[10,0,0]],)"
    R"("targetCardPosList":[[-10,0,0],[10,0,0]]})";

// Fixed faces 7, 1, 1, 7 in a row and a goal of both sevens: the checker's
// pairs are the two ends and the middle two.
constexpr const char* kFaceGoalLevel =
    R"({"limitTime":180,"valueList":[7,1,1,7],"SetOtherTargetValueList":[[7,2]],)"
    R"("cardList":[[-6,0,0],[-2,0,0],[2,0,0],[6,0,0]]})";

// Eight tiles with room between them, all free: on a level of the water-drop
// season each carries a drop.
constexpr const char* kEightTileLevel =
    R"({"limitTime":180,"cardList":[[-6,0,0],[-2,0,0],[2,0,0],[6,0,0],[-6,4,0],[-2,4,0],[2,4,0],[6,4,0]]})";

std::map<std::string, int> Kinds(DriverClient& drive) {
  std::map<std::string, int> out;
  json::Value board = drive.Send("board");
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) ++out[*tile.Find("kind")->AsString()];
  return out;
}

int DropsShown(DriverClient& drive) {
  int shown = 0;
  json::Value board = drive.Send("board");
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) shown += *tile.Find("drop")->AsBool();
  return shown;
}

// The drops the season has counted so far; -1 before its record exists.
int64_t DropsCounted(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* value = prefs.Find("prefs")->Find("WaterDropPlayerData");
  if (!value || !value->AsString()) return -1;
  std::optional<json::Value> record = json::Value::Parse(*value->AsString());
  return record ? record->Find("WaterNum")->AsInt().value_or(-1) : -1;
}

int64_t Stock(DriverClient& drive, const char* field) {
  json::Value prefs = drive.Send("prefs");
  std::optional<json::Value> user = json::Value::Parse(*prefs.Find("prefs")->Find("UserData")->AsString());
  return user->Find(field)->AsInt().value_or(-1);
}

// A returning player with `stock` opens level 40, chooses the boosters on
// `buttons` and plays.
void EnterWithBoosters(DriverClient& drive, const std::string& stock,
                       const std::vector<std::string>& buttons) {
  journey::ReturningPlayerAt(drive, kLevel);
  drive.Send("set UserData " + json::Value(stock).Dump());
  drive.Send("wait 3");
  ASSERT_TRUE(journey::TapItem(drive, "RectButtom/BtnGame"));
  drive.Send("wait 2");
  for (const std::string& button : buttons) ASSERT_TRUE(journey::TapItem(drive, button + "/Bg")) << button;
  ASSERT_TRUE(journey::TapItem(drive, "BtnPlay"));
  drive.Send("wait 8");
}

TEST(BoostersJourney, ABombBoosterPaidForOnAFixedFaceLevelIsOnTheBoard) {
  setenv("TZ", "UTC", 1);
  journey::Overlay overlay({{kLevel, kFixedNoMoveLevel}});
  DriverClient drive({.overlay = overlay.Path()});
  EnterWithBoosters(drive, R"({"BombCardPropCount":1})", {"BtnProp111"});  // the bomb booster
  EXPECT_EQ(Stock(drive, "BombCardPropCount"), 0);
  // Placed, and kept by the free shuffle that the board without moves gets.
  EXPECT_EQ(Kinds(drive)["Bomb"], 2);
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

// Bomb, lightning and add time on two pairs: the bomb and the lightning take
// them in the dialog's order, and the add time finds no room. Only what is
// on the board is taken from the stock.
TEST(BoostersJourney, ABoosterTheBoardHasNoRoomForStaysInStock) {
  setenv("TZ", "UTC", 1);
  journey::Overlay overlay({{kLevel, kTwoPairsLevel}});
  DriverClient drive({.overlay = overlay.Path()});
  EnterWithBoosters(drive, R"({"BombCardPropCount":1,"LightningCardPropCount":1,"AddTimePropCount":1})",
                    {"BtnProp111", "BtnProp114", "BtnProp116"});
  std::map<std::string, int> kinds = Kinds(drive);
  EXPECT_EQ(kinds["Bomb"], 2);
  EXPECT_EQ(kinds["Lightning"], 2);
  EXPECT_EQ(kinds["AddTime"], 0);
  EXPECT_EQ(Stock(drive, "BombCardPropCount"), 0);
  EXPECT_EQ(Stock(drive, "LightningCardPropCount"), 0);
  EXPECT_EQ(Stock(drive, "AddTimePropCount"), 1);
  // The stock as stored: a restart reads the same.
  drive.Restart();
  EXPECT_EQ(Stock(drive, "AddTimePropCount"), 1);
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

// A booster tile no longer counts for the face goal: the boosters keep off
// the goal's sevens, so the level can still be won, and the booster with no
// pair left stays in stock.
TEST(BoostersJourney, BoostersKeepOffTheTilesAFaceGoalNeeds) {
  setenv("TZ", "UTC", 1);
  journey::Overlay overlay({{kLevel, kFaceGoalLevel}});
  DriverClient drive({.overlay = overlay.Path()});
  EnterWithBoosters(drive, R"({"BombCardPropCount":1,"LightningCardPropCount":1})",
                    {"BtnProp111", "BtnProp114"});
  json::Value board = drive.Send("board");
  int sevens = 0;
  for (const json::Value& tile : *board.Find("tiles")->AsArray())
    sevens += *tile.Find("kind")->AsString() == "None" && *tile.Find("face")->AsInt() == 7;
  EXPECT_EQ(sevens, 2) << board.Dump();
  EXPECT_EQ(Kinds(drive)["Bomb"], 2);
  EXPECT_EQ(Stock(drive, "BombCardPropCount"), 0);
  EXPECT_EQ(Stock(drive, "LightningCardPropCount"), 1);
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

// A booster tile is never matched away, so it pays no drop: the drop of a
// tile turned booster is not shown. With the bomb booster, the add-time
// booster and none, the drops shown are the drops the win counts.
TEST(BoostersJourney, EveryDropShownIsCounted) {
  setenv("TZ", "UTC", 1);
  struct Case {
    const char* stock;
    std::vector<std::string> buttons;
    int shown;  // eight tiles, less the two a booster takes
  };
  const std::vector<Case> cases{
      {R"({"BombCardPropCount":1})", {"BtnProp111"}, 6},
      {R"({"AddTimePropCount":1})", {"BtnProp116"}, 6},
      {"{}", {}, 8},
  };
  for (const Case& c : cases) {
    journey::Overlay overlay({{kLevel, kEightTileLevel}});
    DriverClient drive({.overlay = overlay.Path()});
    EnterWithBoosters(drive, c.stock, c.buttons);
    int shown = DropsShown(drive);
    EXPECT_EQ(shown, c.shown) << c.stock;
    int64_t before = std::max<int64_t>(DropsCounted(drive), 0);
    ASSERT_EQ(journey::PlayLevel(drive), "GameOver") << c.stock;
    int64_t counted = -1;
    for (int i = 0; i < 15 && counted < 0; ++i) {
      drive.Send("wait 1");
      journey::TapItem(drive, "ContinueBtn");
      if (int64_t now = DropsCounted(drive); now > before) counted = now - before;
    }
    EXPECT_EQ(counted, shown) << c.stock;
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  }
}

}  // namespace
