// What the screen shows agrees with what the game counts: the out-of-lives
// dialog's countdown is the life counter's, and the buy dialog pictures the
// power-up it sells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

using namespace journey;

namespace {

// The driver's default clock as the life stamps count it.
constexpr int64_t kNow = 126705600;

struct ShownJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

std::string TextAt(const json::Value& screen, const std::string& pathEnd) {
  for (const ScreenItem& item : ScreenItems(screen))
    if (item.path.ends_with(pathEnd)) return item.text;
  return {};
}

std::string LineStartingWith(const json::Value& screen, const std::string& under, const std::string& start) {
  for (const ScreenItem& item : ScreenItems(screen, under))
    if (item.text.starts_with(start)) return item.text;
  return {};
}

// Out of lives, Play opens the out-of-lives dialog over home: its line and
// the home's counter read the same at every quarter second, across the
// seconds either of them ticks.
TEST_F(ShownJourney, TheOutOfLivesCountdownIsTheLifeCounters) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 20);
  drive.Send(
      R"(set UserData "{\"LifePower\":0,\"PlayerMaxLifePower\":5,\"Coins\":0,\"LifePowerTimestamp\":)" +
      std::to_string(kNow - 5) + "}\"");
  drive.Send("wait 3.4");
  ASSERT_TRUE(TapItem(drive, "RectButtom/BtnGame"));
  drive.Send("wait 1.3");
  json::Value screen = drive.Send("screen");
  ASSERT_EQ(*screen.Find("dialogs")->AsArray()->front().AsString(), "PanelPopLifePower");
  std::set<std::string> seen;
  for (int i = 0; i < 16; ++i) {
    screen = drive.Send("screen");
    const std::string counter = TextAt(screen, "RectTop/BtnLife/Label");
    ASSERT_FALSE(counter.empty());
    EXPECT_EQ(LineStartingWith(screen, "UIManager/PanelPopLifePower/", "Next life in: "),
              "Next life in: " + counter)
        << "at " << i * 0.25 << " s";
    seen.insert(counter);
    drive.Send("wait 0.25");
  }
  EXPECT_GE(seen.size(), 4u) << "the countdown moved on";
}

// The sprite of the buy dialog's picture, for one power-up with none left.
std::string BuyPicture(DriverClient& drive, int prop) {
  if (!TapItem(drive, "ButtomRect/Prop" + std::to_string(prop))) return "not tappable";
  drive.Send("wait 1.5");
  json::Value screen = drive.Send("screen");
  std::string sprite;
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("sprite") && item.Find("path")->AsString()->starts_with("UIManager/PanelPopGetProp/") &&
        item.Find("path")->AsString()->find("/Pack/") != std::string::npos)
      sprite = *item.Find("sprite")->AsString();
  TapItem(drive, "UIManager/PanelPopGetProp/Content/BtnClose");
  drive.Send("wait 1.5");
  return sprite;
}

TEST_F(ShownJourney, TheBuyDialogPicturesThePowerUpItSells) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 33);
  drive.Send(R"(set UserData "{\"LifePower\":5,\"PlayerMaxLifePower\":5,\"Coins\":0,\"HintPropCount\":0,)"
             R"(\"FrozenPropCount\":0,\"ShufflePropCount\":0}")");
  ASSERT_TRUE(StartLevelFromHome(drive));
  const std::string hint = BuyPicture(drive, 100), shuffle = BuyPicture(drive, 102),
                    freeze = BuyPicture(drive, 103);
  EXPECT_EQ(hint, "icons/prop_100_big");
  EXPECT_EQ(shuffle, "icons/prop_102_big");
  EXPECT_EQ(freeze, "icons/prop_103_big");
}

// The win-streak dialog's Continue takes no tap before its own grow has
// shown it, and takes one after.
TEST_F(ShownJourney, TheWinStreakContinueIsTappableOnlyOnceShown) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 33);
  drive.Send("wait 4");
  for (int i = 0; i < 6 && !drive.Send("screen").Find("dialogs")->AsArray()->empty(); ++i) {
    drive.Send("back");
    drive.Send("wait 1.5");
  }
  ASSERT_TRUE(TapItem(drive, "WinStreakBtn"));
  auto continueTap = [&] {
    for (const ScreenItem& item : ScreenItems(drive.Send("screen"), "UIManager/PanelPopWinStreak/"))
      if (item.path.ends_with("ContinueBtn")) return item.tap.has_value();
    return false;
  };
  for (int frame = 0; frame < 24; ++frame) {
    EXPECT_FALSE(continueTap()) << "frame " << frame;
    drive.Send("wait 0.0167");
  }
  drive.Send("wait 2");
  EXPECT_TRUE(continueTap());
}

// The bubble bursts on screen now.
int Bursts(const json::Value& screen) {
  int dots = 0;
  for (const ScreenItem& item : ScreenItems(screen, "/CardBubble/")) dots += !item.path.empty();
  return dots;
}

// The pause dialog opens over a still board: a match's bubbles end as it opens.
TEST_F(ShownJourney, PausingEndsTheBubblesOfAMatch) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 33);
  drive.Send(R"(set UserData "{\"LifePower\":5,\"PlayerMaxLifePower\":5}")");
  ASSERT_TRUE(StartLevelFromHome(drive));
  std::map<int64_t, std::vector<Point>> free = FreeByFace(drive.Send("board"));
  auto pair = std::find_if(free.begin(), free.end(), [](const auto& f) { return f.second.size() >= 2; });
  ASSERT_NE(pair, free.end());
  Tap(drive, pair->second[0]);
  Tap(drive, pair->second[1]);
  // The bubbles fly out from 0.4 s after the match, for about 0.3 s.
  drive.Send("wait 0.45");
  ASSERT_GT(Bursts(drive.Send("screen")), 0) << "the match bursts";
  // The menu button may miss the first tap after a match's; the bubbles fly on meanwhile.
  auto menu = FindTap(drive.Send("screen"), "MenuBtn");
  ASSERT_TRUE(menu);
  json::Value screen;
  for (int i = 0; i < 4; ++i) {
    Tap(drive, *menu);
    screen = drive.Send("screen");
    if (!screen.Find("dialogs")->AsArray()->empty()) break;
  }
  const json::Array& dialogs = *screen.Find("dialogs")->AsArray();
  ASSERT_FALSE(dialogs.empty());
  ASSERT_EQ(*dialogs.front().AsString(), "PanelPause");
  EXPECT_EQ(Bursts(screen), 0);
}

int CoinsField(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  std::optional<json::Value> user = json::Value::Parse(*prefs.Find("prefs")->Find("UserData")->AsString());
  return user && user->Find("Coins") ? static_cast<int>(*user->Find("Coins")->AsInt()) : -1;
}

// The number a coin counter under `under` shows, or -1.
int CounterAt(const json::Value& screen, const std::string& under) {
  for (const ScreenItem& item : ScreenItems(screen, under))
    if (item.path.find("BtnDiamond") != std::string::npos)
      if (int64_t shown = CountShown(item.text); shown >= 0) return static_cast<int>(shown);
  return -1;
}

// A won level fills the star meter's row of 100 coins: the win counts the
// level's own coins only, and the home chest's coins move the home counter
// when they fly in.
TEST_F(ShownJourney, TheStarChestsCoinsAreCountedWhenItsChestPaysThem) {
  DriverClient drive({});
  ReturningPlayerAt(drive, 20);
  drive.Send("outcome ad earn");
  drive.Send(R"(set UserData "{\"LifePower\":5,\"PlayerMaxLifePower\":5,\"Coins\":500}")");
  drive.Send("set LevelStarPlayerData \"{\\\"StarLevel\\\":0,\\\"StarNum\\\":2,\\\"RewardLevel\\\":0}\"");
  drive.Send(R"(set ShowDailyInfo "{\"m_DateTime\":\"2025-01-06T04:00:00.0000000\",\"m_CanShow\":false}")");
  drive.Send("wait 3");
  ASSERT_TRUE(NextLevel(drive));
  ASSERT_EQ(PlayLevel(drive), "GameOver");
  // The win's counter, while its coins fly in.
  int winLow = 1 << 30, winHigh = -1, levelCoins = -1;
  for (int i = 0; i < 40; ++i) {
    drive.Send("wait 0.25");
    json::Value screen = drive.Send("screen");
    for (const ScreenItem& item : ScreenItems(screen))
      if (item.text.size() > 1 && item.text[0] == '+' && item.path.find("Coin") != std::string::npos)
        levelCoins = std::stoi(item.text.substr(1));
    if (int shown = CounterAt(screen, "UIManager/PanelRewardFly/"); shown >= 0) {
      winLow = std::min(winLow, shown);
      winHigh = std::max(winHigh, shown);
    }
  }
  const int ledger = CoinsField(drive);
  ASSERT_GT(levelCoins, 0);
  EXPECT_EQ(ledger, 500 + levelCoins + 100) << "the chest is paid at the win";
  EXPECT_EQ(winLow, 500);
  EXPECT_EQ(winHigh, 500 + levelCoins) << "the win counts the level's coins, not the chest's";

  ASSERT_TRUE(TapItem(drive, "ContinueBtn"));
  int beforeChest = -1, afterChest = -1;
  for (int i = 0; i < 60 && afterChest < 0; ++i) {
    drive.Send("wait 0.5");
    json::Value screen = drive.Send("screen");
    const json::Array& dialogs = *screen.Find("dialogs")->AsArray();
    const std::string top = dialogs.empty() ? "" : *dialogs[0].AsString();
    if (top == "PanelGetRewardBox" && beforeChest < 0) {
      // The chest drops in before it takes a tap.
      for (int wait = 0; wait < 20 && !FindTap(drive.Send("screen"), "BgBtn"); ++wait)
        drive.Send("wait 0.25");
      beforeChest = CounterAt(drive.Send("screen"), "RectTop/");
      ASSERT_TRUE(TapItem(drive, "BgBtn")) << drive.Send("screen").Dump();
      drive.Send("wait 3");
      afterChest = CounterAt(drive.Send("screen"), "RectTop/");
    } else if (!top.empty() && top != "PanelGetRewardOrder" && top != "PanelGetRewardBox") {
      if (!TapItem(drive, "BtnClose")) TapItem(drive, "BgBtn");
    }
  }
  EXPECT_EQ(beforeChest, ledger - 100) << "the chest's coins are not on the counter yet";
  EXPECT_EQ(afterChest, ledger) << "the chest's fly-in moved the counter by its coins";
}

}  // namespace
