// Every dialog the game opens, and every button on it, tapped once: each tap
// clicks exactly once. The crawl starts from a few places (home, a level, a
// lost level, no lives left), taps each button of the dialog on top, and
// follows every tap that opens another dialog, so a dialog reached only
// through another is heard too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

using namespace journey;

namespace {

// Frames for a dialog to pop in, and more.
constexpr int kPopInFrames = 90;

// A dialog's route: the taps from the start that open it, each a full path.
using Route = std::vector<std::string>;

struct Start {
  std::string user;                  // the player record
  bool inLevel = false;              // from home into the level
  float then = 0;                    // seconds played on before the crawl (a level runs out)
  std::vector<std::string> entries;  // what opens the first dialogs
  std::string overlay;
};

// The level to play, shadowing the shipped one: three stacks of four tiles,
// and a clock that runs out soon.
std::string ShortLevel(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"limitTime":12,"cardList":[[-6,0,0],[-6,0,1],[-6,0,2],[-6,0,3],)" +
         R"([0,0,0],[0,0,1],[0,0,2],[0,0,3],[6,0,0],[6,0,1],[6,0,2],[6,0,3]]})";
}

std::vector<std::string> Dialogs(const json::Value& screen) {
  std::vector<std::string> names;
  for (const json::Value& d : *screen.Find("dialogs")->AsArray()) names.push_back(*d.AsString());
  return names;
}

std::string Top(const json::Value& screen) {
  std::vector<std::string> dialogs = Dialogs(screen);
  return dialogs.empty() ? "" : dialogs.front();
}

bool AdOrStoreShowing(const json::Value& screen) { return !ScreenItems(screen, "StandInScreen/").empty(); }

bool Heard(DriverClient& drive, const std::string& sound) {
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (*e.Find("port")->AsString() == "audio" && e.Find("name") && *e.Find("name")->AsString() == sound)
      return true;
  return false;
}

int Clicks(DriverClient& drive) {
  int clicks = 0;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (*e.Find("port")->AsString() == "audio" && e.Find("name") && *e.Find("name")->AsString() == "click")
      ++clicks;
  return clicks;
}

// The paths of the buttons a tap reaches now on the dialog `name`.
std::vector<std::string> Buttons(const json::Value& screen, const std::string& name) {
  std::vector<std::string> paths;
  for (const ScreenItem& item : ScreenItems(screen, "UIManager/" + name + "/"))
    if (item.tap && std::find(paths.begin(), paths.end(), item.path) == paths.end())
      paths.push_back(item.path);
  return paths;
}

// The sound switch is kept as text.
bool SoundOff(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* sound = prefs.Find("prefs")->Find("Sound");
  if (!sound) return false;
  if (const std::string* text = sound->AsString()) return *text == "0";
  return sound->AsInt() == 0;
}

class Crawl {
 public:
  explicit Crawl(Start start) : m_Start(std::move(start)) {}

  void Run() {
    std::deque<Route> routes{Route{}};
    for (const std::string& entry : m_Start.entries) routes.push_back({entry});
    while (!routes.empty()) {
      Route route = routes.front();
      routes.pop_front();
      std::vector<std::string> stack = Open(route);
      if (stack.empty() || m_Explored.count(stack.front())) continue;
      const std::string dialog = stack.front();
      m_Explored.insert(dialog);
      if (!route.empty()) ExpectEarlyTapClicks(route, dialog);
      const std::vector<std::string> buttons = Buttons(m_Drive->Send("screen"), dialog);
      for (const std::string& button : buttons) {
        SCOPED_TRACE(dialog + ": " + button);
        if (Dialogs(m_Drive->Send("screen")) != stack && Open(route) != stack) {
          ADD_FAILURE() << "the dialog could not be opened again";
          continue;
        }
        auto tap = FindTap(m_Drive->Send("screen"), button);
        if (!tap) continue;  // an earlier tap hid it
        Clicks(*m_Drive);
        Tap(*m_Drive, *tap);
        json::Value screen = Settle();
        EXPECT_EQ(Clicks(*m_Drive), 1);
        m_Tapped[dialog].insert(button);
        // A tap that turned sound off is tapped again, and clicks on its way back on.
        if (SoundOff(*m_Drive)) {
          ASSERT_TRUE(TapItem(*m_Drive, button));
          screen = Settle();
          EXPECT_EQ(Clicks(*m_Drive), 1) << "turning sound on";
        }
        const std::string top = Top(screen);
        m_Log += dialog + " " + button + " -> " + (top.empty() ? "-" : top) + "\n";
        if (!top.empty() && top != dialog && !m_Explored.count(top)) {
          Route next = route;
          next.push_back(button);
          routes.push_back(next);
        }
      }
    }
  }

  const std::set<std::string>& Explored() const { return m_Explored; }
  // Every level start of the crawl dealt its tiles in with their sound.
  bool DealHeard() const { return m_Starts > 0 && m_DealsHeard == m_Starts; }

  std::string Report() const {
    std::string out;
    for (const auto& [dialog, buttons] : m_Tapped)
      out += dialog + " (" + std::to_string(buttons.size()) + ") ";
    return out;
  }

 private:
  // A fresh game at the start, then the route's taps: the dialogs open
  // after it, top first (empty when a tap of the route found no button).
  std::vector<std::string> Open(const Route& route, bool settleLast = true) {
    m_Drive.reset();
    m_Drive = std::make_unique<DriverClient>(DriverClient::Options{.overlay = m_Start.overlay});
    DriverClient& drive = *m_Drive;
    drive.Send("outcome consent accept");
    drive.Send("outcome store buy");
    drive.Send("outcome ad earn");
    ReturningPlayerAt(drive, 33);
    drive.Send("set UserData " + json::Value(m_Start.user).Dump());
    if (m_Start.inLevel) {
      if (!StartLevelFromHome(drive)) return {};
      ++m_Starts;
      if (Heard(drive, "level_start_card_layout")) ++m_DealsHeard;
      // The level's guide and its toasts are not dialogs of their own.
      drive.Send("wait 2");
    } else {
      drive.Send("wait 4");
    }
    if (m_Start.then > 0) drive.Send("wait " + std::to_string(m_Start.then));
    // The day's pop-ups are a route of their own; the others start from under them.
    if (!route.empty() && !route.front().starts_with("UIManager/")) CloseAll();
    for (const std::string& step : route) {
      if (step == "back")
        drive.Send("back");
      else if (!TapItem(drive, step))
        return {};
      if (settleLast || &step != &route.back()) Settle();
    }
    return Dialogs(drive.Send("screen"));
  }

  // The route's last tap opens `dialog`; from then on, frame by frame, the
  // first of its buttons the screen offers answers a tap at once, while the
  // dialog may still be popping in.
  void ExpectEarlyTapClicks(const Route& route, const std::string& dialog) {
    SCOPED_TRACE(dialog + " as it opens");
    Open(route, false);
    for (int frame = 0; frame < kPopInFrames; ++frame) {
      json::Value screen = m_Drive->Send("screen");
      if (Top(screen) == dialog)
        for (const ScreenItem& item : ScreenItems(screen, "UIManager/" + dialog + "/")) {
          if (!item.tap) continue;
          Clicks(*m_Drive);
          Tap(*m_Drive, *item.tap);
          Settle();
          EXPECT_EQ(Clicks(*m_Drive), 1) << item.path;
          return;
        }
      m_Drive->Send("wait 0");
    }
  }

  void CloseAll() {
    for (int i = 0; i < 8; ++i) {
      json::Value screen = m_Drive->Send("screen");
      if (Dialogs(screen).empty()) return;
      std::optional<std::pair<int, int>> tap;
      for (const char* closer : {"BtnClose", "Close", "Claim", "ContinueBtn", "No, thanks", "BgBtn"})
        if (!tap) tap = FindTap(screen, closer);
      if (tap)
        Tap(*m_Drive, *tap);
      else
        m_Drive->Send("back");
      Settle();
    }
  }

  // Time for a tap's answer: its dialog's show or close, and an ad or the
  // store's screen played to its end.
  json::Value Settle() {
    m_Drive->Send("wait 1.5");
    json::Value screen = m_Drive->Send("screen");
    for (int i = 0; i < 40 && AdOrStoreShowing(screen); ++i) {
      m_Drive->Send("wait 1");
      screen = m_Drive->Send("screen");
    }
    return screen;
  }

  Start m_Start;
  std::unique_ptr<DriverClient> m_Drive;
  std::set<std::string> m_Explored;
  int m_Starts = 0, m_DealsHeard = 0;
  std::map<std::string, std::set<std::string>> m_Tapped;

 public:
  std::string m_Log;  // each tap and the dialog on top after it
};

struct DialogButtonsJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

void ExpectExplored(const Crawl& crawl, const std::vector<std::string>& dialogs) {
  for (const std::string& d : dialogs)
    EXPECT_TRUE(crawl.Explored().count(d)) << d << " not reached: " << crawl.Report();
}

TEST_F(DialogButtonsJourney, EveryButtonOfEveryHomeDialogClicksOnce) {
  Crawl crawl(
      {.user = R"({"LifePower":3,"PlayerMaxLifePower":5,"Coins":5000,"LifePowerTimestamp":126705000})",
       .entries = {"RectTop/BtnDiamond/BtnAdd", "RectTop/BtnSetting", "RectTop/BtnLife/BtnAdd", "BtnDaily",
                   "HomeBtnTask/Btn", "HomeBtnLevelStar/Btn", "WaterInHomeItem/UnlockItem", "WinStreakBtn",
                   "BtnNewPlayerGift", "BtnNoAd1", "BtnNoAd2", "RectButtom/BtnFeed", "RectButtom/BtnFishList",
                   "RectButtom/BtnGame", "RectTop/BtnCoin", "back"}});
  crawl.Run();
  ExpectExplored(crawl, {"PanelPopShop", "PanelPopSetting", "PanelPopAddLifePower", "PanelPopEnterGame",
                         "PanelPopPurchaseMessage", "PanelPopDailyReward", "PanelTask", "PanelPopWinStreak",
                         "PanelPopFishAndBgList", "PanelQuitGame"});
  std::cout << crawl.Report() << "\n" << crawl.m_Log;
}

TEST_F(DialogButtonsJourney, EveryButtonOfEveryLevelDialogClicksOnce) {
  Crawl crawl({.user = R"({"LifePower":5,"PlayerMaxLifePower":5,"Coins":5000,"HintPropCount":0,)"
                       R"("FrozenPropCount":0,"ShufflePropCount":0,"FlashlightPropCount":0})",
               .inLevel = true,
               .entries = {"MenuBtn", "ButtomRect/Prop100", "ButtomRect/Prop101", "ButtomRect/Prop102",
                           "ButtomRect/Prop103", "ButtomRect/Prop104"}});
  crawl.Run();
  ExpectExplored(crawl, {"PanelPause", "PanelPopQuit", "PanelPopGetProp"});
  EXPECT_TRUE(crawl.DealHeard()) << "the deal-in plays level_start_card_layout";
  std::cout << crawl.Report() << "\n" << crawl.m_Log;
}

TEST_F(DialogButtonsJourney, EveryButtonOfTheDialogsAfterALossClicksOnce) {
  Overlay level({{33, ShortLevel(33)}});
  Crawl crawl({.user = R"({"LifePower":1,"PlayerMaxLifePower":5,"Coins":50})",
               .inLevel = true,
               .then = 20,
               .overlay = level.Path()});
  crawl.Run();
  ExpectExplored(crawl, {"PanelPopResultFail_A", "PanelPopRetryGame", "PanelPopShop"});
  std::cout << crawl.Report() << "\n" << crawl.m_Log;
}

TEST_F(DialogButtonsJourney, EveryButtonOfTheOutOfLivesDialogClicksOnce) {
  Crawl crawl(
      {.user = R"({"LifePower":0,"PlayerMaxLifePower":5,"Coins":5000,"LifePowerTimestamp":126705000})",
       .entries = {"RectButtom/BtnGame"}});
  crawl.Run();
  ExpectExplored(crawl, {"PanelPopLifePower"});
  std::cout << crawl.Report() << "\n" << crawl.m_Log;
}

}  // namespace
