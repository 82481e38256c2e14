// Level files as the game reads them: a file that can't be read or played is
// refused before the deal and leaves the player at home with nothing taken
// or given, and each player group reads its own level set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

namespace {

using journey::Overlay;

constexpr int kLevel = 40;
constexpr int kFullLives = 5;
constexpr const char* kRefusedToast = "Sorry, this level can't be played.";

// 21 plain tiles in a row: an odd count, so one tile can never pair.
std::string OddLevel() {
  std::string cards;
  for (int x = -20; x <= 20; x += 2)
    cards += (cards.empty() ? "" : ",") + ("[" + std::to_string(x) + ",0,0]");
  return R"({"limitTime":180,"cardList":[)" + cards + "]}";
}
// Shipped level 43 given a face goal that needs every tile of its faces, and
// a moving goal that may mark two of them.
std::string MarkedFaceGoalLevel() {
  std::ifstream in(std::filesystem::path(LUMBREL_SOURCE_DIR) / "../assets/Levels/Release/level_43.txt");
  std::string level((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return R"({"SetOtherTargetValueList":[[31,12],[17,14],[25,14]],"FlyCardSize":2,)" + level.substr(1);
}
// One free pair, and two free pairs: which of them is dealt tells the set.
constexpr const char* kTwoTiles = R"({"limitTime":180,"cardList":[[-4,0,0],[4,0,0]]})";
constexpr const char* kFourTiles = R"({"limitTime":180,"cardList":[[-12,0,0],[-4,0,0],[4,0,0],[12,0,0]]})";

std::string Scene(DriverClient& drive) { return *drive.Send("screen").Find("scene")->AsString(); }

bool ShowsText(DriverClient& drive, const std::string& text) {
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (const json::Value* t = item.Find("text"); t && *t->AsString() == text) return true;
  return false;
}

std::optional<json::Value> Pref(DriverClient& drive, const std::string& key) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* v = prefs.Find("prefs")->Find(key);
  return v ? std::optional<json::Value>(*v) : std::nullopt;
}

int64_t UserField(DriverClient& drive, const char* field, int64_t fallback) {
  std::optional<json::Value> user = Pref(drive, "UserData");
  std::optional<json::Value> data = user ? json::Value::Parse(*user->AsString()) : std::nullopt;
  const json::Value* v = data ? data->Find(field) : nullptr;
  return v ? v->AsInt().value_or(fallback) : fallback;
}

bool Reported(const json::Value& journal, const std::string& event) {
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (const json::Value* name = e.Find("name"); name && *name->AsString() == event) return true;
  return false;
}

// A returning player on `level` presses the home's Play, and the start
// dialog's Play when it opens.
void PressPlay(DriverClient& drive, int level) {
  journey::ReturningPlayerAt(drive, level);
  drive.Send("wait 3");
  ASSERT_TRUE(journey::TapItem(drive, "RectButtom/BtnGame"));
  drive.Send("wait 2");
  journey::TapItem(drive, "BtnPlay");
  drive.Send("wait 6");
}

struct LevelFilesJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
  Overlay overlay;
};

TEST_F(LevelFilesJourney, AFileThatCantBeReadOrPlayedLeavesThePlayerAtHomeWithNothingTakenOrGiven) {
  struct Case {
    const char* name;
    std::string text;
    std::string fault;  // in the logged line
  };
  for (const Case& c :
       {Case{"unreadable", "{broken", "unreadable JSON"},
        Case{"21 tiles", OddLevel(), "21 tiles are dealt in pairs"},
        Case{"short valueList", R"({"valueList":[7,7],"cardList":[[-4,0,0],[0,0,0],[4,0,0],[8,0,0]]})",
             "2 faces for 4 tiles"},
        Case{"a moving goal on a face goal's tiles", MarkedFaceGoalLevel(), "mark 2 tiles of face 31"},
        Case{"a lift that overlaps two tiles",
             R"({"cardList":[[0,0,1],[1,1,2],[6,0,0],[8,0,0]],"upDownCardPosList":[[0,0,1,1,0]]})",
             "once the lifts switch"}}) {
    SCOPED_TRACE(c.name);
    Overlay files;
    files.WriteLevel(kLevel, c.text);
    DriverClient drive({.overlay = files.Path()});
    drive.Send("journal");
    PressPlay(drive, kLevel);
    json::Value journal = drive.Send("journal");
    EXPECT_EQ(Scene(drive), "MainScene");
    EXPECT_TRUE(drive.Send("screen").Find("dialogs")->AsArray()->empty());
    EXPECT_EQ(UserField(drive, "LifePower", kFullLives), kFullLives);
    EXPECT_EQ(UserField(drive, "Coins", 0), 0);
    EXPECT_EQ(Pref(drive, "CurrentMaxLevel")->AsInt(), kLevel);
    EXPECT_FALSE(Reported(journal, "GameStart"));
    EXPECT_FALSE(Reported(journal, "CompleteLevelSuccess"));
    // The log names the file and the fault.
    json::Value stats = drive.Send("stats");
    std::string errors = stats.Find("errors")->Dump();
    EXPECT_NE(errors.find("level_40"), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
    // The home still answers: Play again shows why nothing opens.
    ASSERT_TRUE(journey::TapItem(drive, "RectButtom/BtnGame"));
    drive.Send("wait 0.3");
    EXPECT_TRUE(ShowsText(drive, kRefusedToast));
    EXPECT_TRUE(drive.Send("screen").Find("dialogs")->AsArray()->empty());
  }
}

// A first start goes straight into level 1; refused there, it lands at home.
TEST_F(LevelFilesJourney, AFirstStartOnABrokenFirstLevelLandsAtHome) {
  overlay.WriteLevel(1, "{broken");
  DriverClient drive({.overlay = overlay.Path()});
  drive.Send("wait 2");
  for (const char* button : {"Continue", "Accept"}) {
    if (auto tap = FindTap(drive.Send("screen"), button))
      drive.Send("tap " + std::to_string(tap->first) + " " + std::to_string(tap->second));
    drive.Send("wait 2");
  }
  drive.Send("wait 6");
  json::Value journal = drive.Send("journal");
  EXPECT_EQ(Scene(drive), "MainScene");
  EXPECT_FALSE(Reported(journal, "CompleteLevelSuccess"));
  EXPECT_EQ(UserField(drive, "Coins", 0), 0);
  EXPECT_EQ(UserField(drive, "LifePower", kFullLives), kFullLives);
  std::optional<json::Value> owed = Pref(drive, "ReduceLife");
  EXPECT_FALSE(owed && owed->AsString() && *owed->AsString() == "1") << "no life is owed";
  EXPECT_TRUE(journey::TapItem(drive, "RectButtom/BtnGame"));
}

// A small board far off the centre of its grid, one tile on a lying lift of
// height 2: it stands on the screen, the driver offers taps only there, and
// the lift keeps its height while it lies.
TEST_F(LevelFilesJourney, ASmallBoardOffTheGridsCentreStandsOnTheScreen) {
  overlay.WriteLevel(19, R"({"limitTime":180,"valueList":[7,7],"cardList":[[40,10,0],[44,10,0]],)"
                         R"("upDownCardPosList":[[40,10,0,2,0]]})");
  DriverClient drive({.overlay = overlay.Path()});
  PressPlay(drive, 19);
  json::Value board = drive.Send("board");
  const json::Array& tiles = *board.Find("tiles")->AsArray();
  ASSERT_EQ(tiles.size(), 2u);
  for (const json::Value& tile : tiles) {
    ASSERT_TRUE(tile.Find("tap")) << tile.Dump();
    auto [x, y] = journey::TapOf(tile);
    EXPECT_TRUE(x >= 0 && x < 540 && y >= 0 && y < 960) << x << "," << y;
  }
  const json::Array& lifts = *board.Find("elevators")->AsArray();
  ASSERT_EQ(lifts.size(), 1u);
  EXPECT_EQ(*lifts[0].Find("height")->AsInt(), 2);
  EXPECT_FALSE(*lifts[0].Find("up")->AsBool());
  journey::Tap(drive, journey::TapOf(tiles[0]));
  journey::Tap(drive, journey::TapOf(tiles[1]));
  drive.Send("wait 1");
  EXPECT_EQ(journey::State(drive.Send("board")), "GameOver");
}

// Tiles dealt in the level just entered.
size_t TilesDealt(DriverClient& drive) {
  json::Value board = drive.Send("board", true);
  const json::Value* tiles = board.Find("tiles");
  return tiles ? tiles->AsArray()->size() : 0;
}

TEST_F(LevelFilesJourney, EachPlayerGroupReadsItsOwnLevelSet) {
  overlay.WriteLevel(kLevel, kTwoTiles);
  overlay.WriteLevel(kLevel, kFourTiles, "Release_A");
  overlay.WriteLevel(kLevel + 1, kTwoTiles);  // none in "Release_A"
  struct Case {
    int group, level;
    size_t tiles;
  };
  // Group 2 reads "Release" alone; group 1 reads "Release_A", and a level
  // missing there comes from "Release".
  for (Case c : {Case{2, kLevel, 2}, {1, kLevel, 4}, {1, kLevel + 1, 2}}) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " level " + std::to_string(c.level));
    DriverClient drive({.overlay = overlay.Path()});
    drive.Send("remote lumbrel_player_have_fail_group " + std::to_string(c.group));
    PressPlay(drive, c.level);
    ASSERT_EQ(Scene(drive), "GameScene");
    EXPECT_EQ(TilesDealt(drive), c.tiles);
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  }
}

}  // namespace
