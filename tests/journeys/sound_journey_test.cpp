// What the player hears, as the audio journal records it: a level's sounds
// at their moments, and one click for each tap on a home, shop or settings
// button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

using namespace journey;

namespace {

// The sounds played since the last look, in order.
std::vector<std::string> Sounds(DriverClient& drive) {
  std::vector<std::string> names;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (*e.Find("port")->AsString() == "audio" && e.Find("name"))
      names.push_back(*e.Find("name")->AsString());
  return names;
}

bool Heard(const std::vector<std::string>& sounds, const std::string& name) {
  return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

int Clicks(const std::vector<std::string>& sounds) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), "click"));
}

std::string Joined(const std::vector<std::string>& sounds) {
  std::string out;
  for (const std::string& s : sounds) out += s + " ";
  return out;
}

void NoErrors(DriverClient& drive) {
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

void Returning(DriverClient& drive, int level, const std::string& user) {
  journey::ReturningPlayerAt(drive, level);
  drive.Send("set UserData " + json::Value(user).Dump());
  drive.Send("wait 3");
}

struct SoundJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

// Three stacks of four: the lower tiles are covered.
constexpr const char* kStacks =
    "[-6,0,0],[-6,0,1],[-6,0,2],[-6,0,3],[0,0,0],[0,0,1],[0,0,2],[0,0,3],[6,0,0],[6,0,1],[6,0,2],[6,0,3]";

TEST_F(SoundJourney, ALevelIsHeardAtEachOfItsMoments) {
  Overlay overlay({{14, std::string(R"({"id":14,"limitTime":45,"cardList":[)") + kStacks + "]}"}});
  DriverClient drive({.overlay = overlay.Path()});
  drive.Send("remote lumbrel_player_highlight_group 3");
  Returning(drive, 14, R"({"Coins":100,"FrozenPropCount":1})");
  ASSERT_TRUE(TapItem(drive, "/BtnGame"));
  drive.Send("wait 2");
  ASSERT_TRUE(TapItem(drive, "/BtnPlay"));
  Sounds(drive);
  drive.Send("wait 6");
  ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "GameScene");
  std::vector<std::string> sounds = Sounds(drive);
  EXPECT_TRUE(Heard(sounds, "target_fly_finish")) << "the goals land in their bar: " << Joined(sounds);
  EXPECT_TRUE(Heard(sounds, "level_start_card_layout")) << "the tiles deal in: " << Joined(sounds);

  ASSERT_TRUE(TapItem(drive, "Prop104"));
  drive.Send("wait 1.2");
  sounds = Sounds(drive);
  EXPECT_TRUE(Heard(sounds, "flashlight_use")) << Joined(sounds);

  ASSERT_TRUE(TapItem(drive, "Prop103"));
  drive.Send("wait 0.5");
  sounds = Sounds(drive);
  EXPECT_TRUE(Heard(sounds, "prop_froze")) << Joined(sounds);
  EXPECT_FALSE(Heard(sounds, "time_dynamic")) << "the clock is far from its end";

  // The freeze holds the clock for 20 s; 20 s after it fewer than 30 s of the 45 are left.
  drive.Send("wait 40");
  sounds = Sounds(drive);
  EXPECT_TRUE(Heard(sounds, "time_dynamic")) << "the clock's last 30 s warn: " << Joined(sounds);

  ASSERT_TRUE(TapItem(drive, "MenuBtn"));
  drive.Send("wait 1");
  sounds = Sounds(drive);
  EXPECT_EQ(Clicks(sounds), 1) << Joined(sounds);
  NoErrors(drive);
}

// The first free tile of a kind, where a tap reaches it.
std::optional<Point> FreeTile(DriverClient& drive, const std::string& kind) {
  json::Value board = drive.Send("board");
  for (const json::Value& tile : *board.Find("tiles")->AsArray())
    if (*tile.Find("kind")->AsString() == kind && *tile.Find("free")->AsBool() && tile.Find("tap"))
      return TapOf(tile);
  return std::nullopt;
}

// The level's limit timer in seconds, as its label shows it.
int LimitSeconds(DriverClient& drive) {
  for (const ScreenItem& item : ScreenItems(drive.Send("screen"), "/LimitTime/Label"))
    return std::stoi(item.text.substr(0, 2)) * 60 + std::stoi(item.text.substr(3, 2));
  return -1;
}

// The prop tiles that the boosters bring: the bomb tile's blast and the
// add-time tile's ten seconds are heard as they act.
TEST_F(SoundJourney, TheBombAndAddTimeTilesAreHeard) {
  std::string grid;
  for (int y : {-6, 6})
    for (int x : {-15, -9, -3, 3, 9, 15})
      grid += (grid.empty() ? "[" : ",[") + std::to_string(x) + "," + std::to_string(y) + ",0]";
  Overlay overlay({{25, R"({"id":25,"limitTime":120,"cardList":[)" + grid + "]}"}});
  DriverClient drive({.overlay = overlay.Path()});
  drive.Send("outcome consent accept");
  Returning(drive, 25, R"({"Coins":100,"BombCardPropCount":1,"AddTimePropCount":1})");
  ASSERT_TRUE(TapItem(drive, "/BtnGame"));
  drive.Send("wait 2");
  ASSERT_TRUE(TapItem(drive, "BtnProp111/Bg"));
  ASSERT_TRUE(TapItem(drive, "BtnProp116/Bg"));
  ASSERT_TRUE(TapItem(drive, "/BtnPlay"));
  drive.Send("wait 6");
  ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "GameScene");
  Sounds(drive);

  auto bomb = FreeTile(drive, "Bomb");
  ASSERT_TRUE(bomb);
  Tap(drive, *bomb);
  drive.Send("wait 2");
  std::vector<std::string> sounds = Sounds(drive);
  EXPECT_TRUE(Heard(sounds, "prop_bomb_card")) << Joined(sounds);

  auto addTime = FreeTile(drive, "AddTime");
  ASSERT_TRUE(addTime);
  const int before = LimitSeconds(drive);
  Tap(drive, *addTime);
  drive.Send("wait 1");
  sounds = Sounds(drive);
  EXPECT_TRUE(Heard(sounds, "prop_addtime_card")) << Joined(sounds);
  EXPECT_GE(LimitSeconds(drive), before + 8) << "ten seconds more, less the second that passed";
  NoErrors(drive);
}

// Each tap on a kit button clicks once: the button's own touch effect plays
// it, and the dialog's handler adds none.
TEST_F(SoundJourney, EachTapOnAHomeShopOrSettingsButtonClicksOnce) {
  DriverClient drive({});
  drive.Send("outcome consent accept");
  Returning(drive, 20, R"({"Coins":100})");
  struct Step {
    const char* tap;
    const char* dialogAfter;
  };
  const Step steps[] = {
      {"/BtnSetting", "PanelPopSetting"},     {"/BtnMusic", "PanelPopSetting"},
      {"/BtnVibraate", "PanelPopSetting"},    {"/BtnSound", "PanelPopSetting"},
      {"/BtnSound", "PanelPopSetting"},       {"/BtnClose", ""},
      {"/BtnDiamond/BtnAdd", "PanelPopShop"}, {"/BtnClose", ""},
  };
  Sounds(drive);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tap);
    ASSERT_TRUE(TapItem(drive, step.tap));
    drive.Send("wait 1");
    std::vector<std::string> sounds = Sounds(drive);
    EXPECT_EQ(Clicks(sounds), 1) << Joined(sounds);
    json::Value screen = drive.Send("screen");
    const json::Array& dialogs = *screen.Find("dialogs")->AsArray();
    EXPECT_EQ(dialogs.empty() ? "" : *dialogs[0].AsString(), step.dialogAfter);
  }
  NoErrors(drive);
}

}  // namespace
