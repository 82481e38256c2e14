// The level's screen played by taps: a dialog over the board takes every
// tap, and what a board pays (coins, water drops) shows and is kept,
// whichever move ends the level.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

using namespace journey;

namespace {

const json::Array& Tiles(const json::Value& board) { return *board.Find("tiles")->AsArray(); }

std::vector<Point> LiveTiles(const json::Value& board) {
  std::vector<Point> taps;
  for (const json::Value& tile : Tiles(board))
    if (tile.Find("tap")) taps.push_back(TapOf(tile));
  return taps;
}

// Tiles far enough apart that every one is free.
std::string Row(int tiles) {
  std::string out;
  for (int i = 0; i < tiles; ++i)
    out += (i ? "," : "") + ("[" + std::to_string(4 * i - 2 * (tiles - 1)) + ",0,0]");
  return out;
}

std::optional<json::Value> PrefJson(DriverClient& drive, const std::string& key) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* text = prefs.Find("prefs")->Find(key);
  return text && text->AsString() ? json::Value::Parse(*text->AsString()) : std::nullopt;
}

int64_t Coins(DriverClient& drive) {
  auto user = PrefJson(drive, "UserData");
  const json::Value* coins = user ? user->Find("Coins") : nullptr;
  return coins ? coins->AsInt().value_or(0) : 0;
}

std::optional<Point> TileOf(const json::Value& board, const std::string& kind, int skip = 0) {
  for (const json::Value& tile : Tiles(board))
    if (tile.Find("tap") && *tile.Find("kind")->AsString() == kind && skip-- == 0) return TapOf(tile);
  return std::nullopt;
}

// Taps a free pair, of this kind when `kind` is given; false when none is free.
bool MatchPair(DriverClient& drive, const std::string& kind = "") {
  json::Value board = drive.Send("board");
  std::map<std::pair<std::string, int64_t>, std::vector<Point>> free;
  for (const json::Value& tile : Tiles(board))
    if (tile.Find("tap") && *tile.Find("free")->AsBool())
      free[{*tile.Find("kind")->AsString(), *tile.Find("face")->AsInt()}].push_back(TapOf(tile));
  for (const auto& [key, taps] : free)
    if (taps.size() >= 2 && (kind.empty() ? key.first == "None" : key.first == kind)) {
      Tap(drive, taps[0]);
      Tap(drive, taps[1]);
      return true;
    }
  return false;
}

struct LevelScreenJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }

  // A returning player at `level` with this player record, through the
  // start dialog, where the given boosters are chosen first.
  static void Enter(DriverClient& drive, int level, const std::string& user,
                    const std::vector<std::string>& boosters = {}) {
    ReturningPlayerAt(drive, level);
    drive.Send("set UserData " + json::Value(user).Dump());
    drive.Send("wait 3");
    ASSERT_TRUE(TapItem(drive, "/BtnGame"));
    drive.Send("wait 2");
    for (const std::string& booster : boosters) ASSERT_TRUE(TapItem(drive, booster)) << booster;
    ASSERT_TRUE(TapItem(drive, "/BtnPlay"));
    drive.Send("wait 6");
    ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "GameScene");
  }
  static void NoErrors(DriverClient& drive) {
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
    EXPECT_EQ(*stats.Find("missing")->AsInt(), 0);
  }
};

// Coming back to the app during the first level's guide opens the pause over
// the guide: its tiles are covered like the rest of the board, and a tap
// where the guided tile shows goes to the dialog.
TEST_F(LevelScreenJourney, ThePauseOverTheFirstGuideTakesEveryTap) {
  DriverClient drive({});
  drive.Send("wait 2");
  drive.Send("tap 270 640");
  drive.Send("wait 6");
  json::Value board = drive.Send("board");
  ASSERT_EQ(*board.Find("level")->AsInt(), 1);
  std::vector<Point> guided = LiveTiles(board);
  ASSERT_EQ(guided.size(), 1u) << "the guide shows one tile to tap";
  size_t tiles = Tiles(board).size();

  drive.Send("pause");
  drive.Send("resume");
  drive.Send("wait 1");
  ASSERT_EQ(TopDialog(drive), "PanelPause");
  EXPECT_TRUE(LiveTiles(drive.Send("board")).empty()) << "a tile answers taps under the pause";
  Tap(drive, guided[0]);
  drive.Send("wait 1");
  EXPECT_EQ(TopDialog(drive), "PanelPause");
  EXPECT_EQ(Tiles(drive.Send("board")).size(), tiles);

  ASSERT_TRUE(TapItem(drive, "ContinueBtn"));
  drive.Send("wait 1");
  EXPECT_EQ(TopDialog(drive), "");
  board = drive.Send("board");
  EXPECT_EQ(LiveTiles(board).size(), 1u) << "the guide goes on where it was";
  EXPECT_EQ(Tiles(board).size(), tiles);
  NoErrors(drive);
}

// Three stacks of four: the lower tiles are covered.
constexpr const char* kStacks =
    "[-6,0,0],[-6,0,1],[-6,0,2],[-6,0,3],[0,0,0],[0,0,1],[0,0,2],[0,0,3],[6,0,0],[6,0,1],[6,0,2],[6,0,3]";

// The paid flashlight shades every covered tile as it is used; a gold-fish
// pair's coins fly in over the level at once, not at the win.
TEST_F(LevelScreenJourney, TheFlashlightAndAGoldFishPairShowWhatTheyGiveAtOnce) {
  Overlay overlay(
      {{14, std::string(R"({"id":14,"limitTime":180,"GoldFishSize":2,"cardList":[)") + kStacks + "]}"}});
  DriverClient drive({.overlay = overlay.Path()});
  drive.Send("remote lumbrel_player_highlight_group 3");
  Enter(drive, 14, R"({"Coins":100})");
  auto covered = [&](bool shaded) {
    int n = 0;
    json::Value board = drive.Send("board");
    for (const json::Value& tile : Tiles(board))
      if (!*tile.Find("free")->AsBool()) {
        ++n;
        const json::Value* shade = tile.Find("shaded");
        EXPECT_EQ(shade && *shade->AsBool(), shaded) << tile.Dump();
      }
    return n;
  };
  EXPECT_GT(covered(false), 0);
  ASSERT_TRUE(TapItem(drive, "Prop104"));
  drive.Send("wait 1.2");
  EXPECT_EQ(Coins(drive), 70);
  EXPECT_GT(covered(true), 0) << "the flashlight shades the covered tiles as it is used";

  bool paid = false;
  for (int move = 0; move < 6 && !paid; ++move) {
    paid = MatchPair(drive, "GoldFish");
    if (!paid) ASSERT_TRUE(MatchPair(drive)) << drive.Send("board").Dump();
    drive.Send("wait 0.8");
  }
  ASSERT_TRUE(paid);
  EXPECT_EQ(TopDialog(drive), "PanelRewardFly");
  EXPECT_GE(Coins(drive), 100);
  EXPECT_LE(Coins(drive), 105);
  EXPECT_EQ(*drive.Send("board").Find("state")->AsString(), "Start");
  drive.Send("wait 3");
  EXPECT_EQ(TopDialog(drive), "");
  NoErrors(drive);
}

// The water drops of a level won by a lightning strike, on the last pairs
// or on a bomb tile whose blast takes them: every drop taken on the board
// reaches the season, as after a plain match.
TEST_F(LevelScreenJourney, AWinByALightningStrikeKeepsEveryWaterDrop) {
  struct Case {
    const char* name;
    std::string file;
    const char* target;  // the kind the strike hits
  };
  const Case cases[] = {
      {"a pair", R"({"id":19,"limitTime":180,"valueList":[7,7,7,7,7,7,7,7],"cardList":[)" + Row(8) + "]}",
       "None"},
      {"a bomb tile", R"({"id":19,"limitTime":180,"BombSize":1,"cardList":[)" + Row(9) + "]}", "Bomb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay overlay({{19, c.file}});
    DriverClient drive({.overlay = overlay.Path()});
    Enter(drive, 19, R"({"Coins":0,"LightningCardPropCount":1})", {"BtnProp114/Bg"});
    json::Value board = drive.Send("board");
    auto lightning = TileOf(board, "Lightning");
    auto target = TileOf(board, c.target);
    ASSERT_TRUE(lightning && target) << board.Dump();
    Tap(drive, *lightning);
    Tap(drive, *target);
    drive.Send("wait 4");
    EXPECT_EQ(*drive.Send("board").Find("state")->AsString(), "GameOver");
    auto season = PrefJson(drive, "WaterDropPlayerData");
    ASSERT_TRUE(season);
    EXPECT_EQ(*season->Find("WaterNum")->AsInt(), 6) << "a drop on each plain tile";
    NoErrors(drive);
  }
}

// The goal bar's count texts, by their place in the bar.
std::vector<std::string> GoalCounts(DriverClient& drive) {
  std::vector<std::string> counts;
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("path")->AsString()->find("GoalPanel/Goals/") != std::string::npos && item.Find("text"))
      counts.push_back(*item.Find("text")->AsString());
  return counts;
}

// A level whose only goal is one multilayer tile: its last peel does not win
// at once; the level is won when the tile has flown to the goal bar and the
// bar no longer shows it.
TEST_F(LevelScreenJourney, AMultilayerGoalWinsOnceItHasLandedOnTheGoalBar) {
  Overlay overlay({{16, std::string(R"({"id":16,"limitTime":180,"cardList":[)") + Row(6) +
                            R"(],"multiLayerCardPosList":[[-2,0,0]]})"}});
  DriverClient drive({.overlay = overlay.Path()});
  Enter(drive, 16, R"({"Coins":0})");
  ASSERT_EQ(GoalCounts(drive), std::vector<std::string>{"1"});
  // Each peel: the stack's shown face with a free plain tile of that face.
  for (int peel = 0; peel < 3; ++peel) {
    json::Value board = drive.Send("board");
    std::optional<Point> stack, partner;
    int64_t face = -1;
    for (const json::Value& tile : Tiles(board))
      if (*tile.Find("kind")->AsString() == "Multilayer" && tile.Find("tap"))
        stack = TapOf(tile), face = *tile.Find("face")->AsInt();
    for (const json::Value& tile : Tiles(board))
      if (*tile.Find("kind")->AsString() == "None" && tile.Find("tap") && *tile.Find("face")->AsInt() == face)
        partner = TapOf(tile);
    ASSERT_TRUE(stack && partner) << board.Dump();
    Tap(drive, *stack);
    Tap(drive, *partner);
    if (peel < 2) drive.Send("wait 1");
  }
  bool won = false;
  for (int step = 0; step < 40 && !won; ++step) {
    drive.Send("wait 0.1");
    won = *drive.Send("board").Find("state")->AsString() == "GameOver";
    if (won) EXPECT_EQ(GoalCounts(drive), std::vector<std::string>{}) << "won at " << step / 10.0 << " s";
  }
  EXPECT_TRUE(won);
  NoErrors(drive);
}

// The screen rectangle of the first item whose path ends so.
std::optional<std::array<int, 4>> RectOf(const json::Value& screen, const std::string& pathEnd) {
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("path")->AsString()->ends_with(pathEnd)) {
      const json::Array& r = *item.Find("rect")->AsArray();
      return std::array<int, 4>{int(*r[0].AsInt()), int(*r[1].AsInt()), int(*r[2].AsInt()),
                                int(*r[3].AsInt())};
    }
  return std::nullopt;
}

// The level-2 guide points at the flashlight through the mask's round hole:
// the button shows through it, its own blue, and its ring leaves it clear.
TEST_F(LevelScreenJourney, TheGuideRingLeavesTheGuidedButtonInSight) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 2);
  ASSERT_TRUE(StartLevelFromHome(drive));
  json::Value screen = drive.Send("screen");
  auto button = RectOf(screen, "Prop104");
  ASSERT_TRUE(button);
  ASSERT_TRUE(FindTap(screen, "Prop104")) << "the guided button takes its tap through the hole";
  std::optional<gfx::RgbaImage> shot = TakeShot(drive);
  ASSERT_TRUE(shot);
  // A point of the button's face left of and above its centre, clear of the
  // hand that points at the centre.
  auto [x, y, w, h] = *button;
  int px = x + w * 3 / 10, py = y + h * 3 / 10;
  const uint8_t* rgba = &shot->pixels[size_t(py * shot->size.x + px) * 4];
  EXPECT_GT(int(rgba[2]), int(rgba[0]) + 60)
      << "the button's blue, not the ring's pale face: " << int(rgba[0]) << "," << int(rgba[1]) << ","
      << int(rgba[2]);
  NoErrors(drive);
}

// A power-up bought in the level with coins, as analytics hears it: the
// purchase, the spend and the first exchange, each with its parameters and
// their types, in the order the buy dialog sends them.
TEST_F(LevelScreenJourney, APowerUpBoughtInTheLevelIsReportedWithItsParameters) {
  Overlay overlay({{25, R"({"id":25,"limitTime":180,"cardList":[)" + Row(8) + "]}"}});
  DriverClient drive({.overlay = overlay.Path()});
  Enter(drive, 25, R"({"Coins":500,"FrozenPropCount":0})");
  ASSERT_TRUE(TapItem(drive, "Prop103"));
  drive.Send("wait 1");
  ASSERT_EQ(TopDialog(drive), "PanelPopGetProp");
  drive.Send("journal");
  ASSERT_TRUE(TapItem(drive, "/BtnBuy"));
  drive.Send("wait 2");
  std::vector<std::pair<std::string, json::Value>> heard;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    const json::Value* name = e.Find("name");
    const json::Value* params = e.Find("params");
    if (*e.Find("port")->AsString() == "analytics" && name && params && params->IsObject())
      heard.emplace_back(*name->AsString(), *params);
  }
  // Each event's own parameters, without the common ones every event carries.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"GetPropDiamondSuccess", R"({"param":"Frozen"})"},
      {"spend_virtual_currency",
       R"({"virtual_currency_name":"Diamond","value":300,"cart":"PropExchange","type":"sExchange"})"},
      {"CoinChange", R"({"change":-300,"remain":200})"},
      {"FirstExchange", R"({"propType":"Frozen","level":25})"},
      {"GetProp", R"({"Frozen":3})"},
      {"earn_virtual_currency",
       R"({"virtual_currency_name":"Frozen","value":3,"cart":"PropExchange","type":"eExchange"})"},
      {"PropCoin", R"({"param":"Frozen"})"},
  };
  ASSERT_EQ(heard.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(heard[i].first, expected[i].first);
    json::Object own;
    for (const auto& [key, value] : *heard[i].second.AsObject())
      if (key != "levelid" && key != "coin" && key != "network_state" && key != "sdk_version")
        own.emplace_back(key, value);
    EXPECT_EQ(json::Value(own).Dump(), expected[i].second);
  }
  NoErrors(drive);
}

// Level 10's flower and season guide: its toast stands clear of every tile
// of the board, which fills the space between the bars, while each step runs.
TEST_F(LevelScreenJourney, TheFlowerGuidesToastCoversNoTile) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 10);
  ASSERT_TRUE(StartLevelFromHome(drive));
  auto clear = [&](const std::string& step) {
    SCOPED_TRACE(step);
    json::Value screen = drive.Send("screen");
    auto toast = RectOf(screen, "ToastUI/MessageToast/Label");
    if (!toast) {
      ADD_FAILURE() << "the guide's toast shows";
      return std::vector<Point>{};
    }
    auto [tx, ty, tw, th] = *toast;
    EXPECT_LE(ty + th, 960) << "on the screen";
    json::Value board = drive.Send("board");
    for (const json::Value& tile : Tiles(board)) {
      const json::Array& r = *tile.Find("rect")->AsArray();
      int x = int(*r[0].AsInt()), y = int(*r[1].AsInt()), w = int(*r[2].AsInt()), h = int(*r[3].AsInt());
      bool apart = x + w <= tx || tx + tw <= x || y + h <= ty || ty + th <= y;
      EXPECT_TRUE(apart) << "the toast covers the tile at " << tile.Find("pos")->Dump();
    }
    return LiveTiles(board);
  };
  std::vector<Point> flowers = clear("flowers");
  ASSERT_EQ(flowers.size(), 4u);
  for (const Point& p : flowers) Tap(drive, p), drive.Send("wait 1");
  drive.Send("wait 1");
  EXPECT_EQ(clear("seasons").size(), 4u);
  NoErrors(drive);
}

// The test builds' level buttons: shown only with the test-build setting;
// a level back reloads the board in place, the next button does nothing yet,
// and the other two end the level at once, as a win with 15 water drops or
// as a loss.
TEST_F(LevelScreenJourney, TheTestBuildsLevelButtonsShowOnlyThereAndEndOrMoveTheLevel) {
  const char* buttons[] = {"/PreviousLevelButton", "/NextButton", "/PreviousLevelButton100",
                           "/NextButton100"};
  {
    DriverClient drive({});
    Enter(drive, 20, R"({"Coins":0})");
    json::Value screen = drive.Send("screen");
    for (const char* b : buttons) EXPECT_FALSE(RectOf(screen, b)) << b << " shows outside a test build";
    NoErrors(drive);
  }
  {
    DriverClient drive({});
    drive.Send("set IsGameDebugMode \"1\"");
    Enter(drive, 20, R"({"Coins":0})");
    json::Value screen = drive.Send("screen");
    for (const char* b : buttons) EXPECT_TRUE(FindTap(screen, b)) << b;
    ASSERT_TRUE(TapItem(drive, "/NextButton"));
    drive.Send("wait 1");
    json::Value board = drive.Send("board");
    EXPECT_EQ(*board.Find("level")->AsInt(), 20);
    EXPECT_EQ(*board.Find("state")->AsString(), "Start");
    ASSERT_TRUE(TapItem(drive, "/PreviousLevelButton"));
    drive.Send("wait 8");
    board = drive.Send("board");
    EXPECT_EQ(*board.Find("level")->AsInt(), 19);
    bool labelled = false;
    json::Value shown = drive.Send("screen");
    for (const json::Value& item : *shown.Find("items")->AsArray())
      if (item.Find("path")->AsString()->ends_with("LevelPill/Label"))
        labelled = *item.Find("text")->AsString() == "Level 19";
    EXPECT_TRUE(labelled) << "the level label names the level on the board";
    EXPECT_EQ(*board.Find("state")->AsString(), "Start");
    EXPECT_EQ(drive.Send("prefs").Find("prefs")->Find("CurrentLevel")->AsInt(), std::optional<int64_t>(19));
    ASSERT_TRUE(TapItem(drive, "/PreviousLevelButton100"));
    drive.Send("wait 4");
    EXPECT_EQ(*drive.Send("board").Find("state")->AsString(), "GameOver");
    auto season = PrefJson(drive, "WaterDropPlayerData");
    ASSERT_TRUE(season);
    EXPECT_EQ(*season->Find("WaterNum")->AsInt(), 15);
    NoErrors(drive);
  }
  {
    DriverClient drive({});
    drive.Send("set IsGameDebugMode \"1\"");
    Enter(drive, 20, R"({"Coins":0})");
    ASSERT_TRUE(TapItem(drive, "/NextButton100"));
    drive.Send("wait 3");
    EXPECT_EQ(*drive.Send("board").Find("state")->AsString(), "GameOver");
    EXPECT_EQ(TopDialog(drive), "PanelPopResultFail_A");
    NoErrors(drive);
  }
}

}  // namespace
