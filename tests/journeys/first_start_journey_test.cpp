// A new player's first start: the notice, the consent form, then level 1
// ready to play with nothing over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

namespace {

TEST(FirstStartJourney, AcceptingConsentLeadsStraightIntoLevelOne) {
  setenv("TZ", "UTC", 1);
  DriverClient drive({.acceptConsent = false});
  drive.Send("wait 2");
  for (const char* button : {"Continue", "Accept"}) {
    SCOPED_TRACE(button);
    auto tap = FindTap(drive.Send("screen"), button);
    ASSERT_TRUE(tap);
    drive.Send("tap " + std::to_string(tap->first) + " " + std::to_string(tap->second));
    drive.Send("wait 2");
  }
  drive.Send("wait 4");
  json::Value screen = drive.Send("screen");
  EXPECT_EQ(*screen.Find("scene")->AsString(), "GameScene");
  EXPECT_TRUE(screen.Find("dialogs")->AsArray()->empty()) << screen.Dump();
  EXPECT_EQ(*drive.Send("board").Find("level")->AsInt(), 1);
}

// An overlay of the shipped settings that names an app-open unit, which the
// shipped build leaves out.
class AppOpenOverlay {
 public:
  static constexpr const char* kUnit = "6b1e9d40f3a7c258";
  AppOpenOverlay() {
    std::ifstream shipped(std::filesystem::path(LUMBREL_SOURCE_DIR) / ".." / "assets" / "BuildSettings.json");
    std::stringstream text;
    text << shipped.rdbuf();
    std::optional<json::Value> settings = json::Value::Parse(text.str());
    EXPECT_TRUE(settings) << "the shipped settings read";
    if (!settings) return;
    EXPECT_EQ(settings->Find("AppOpenUnit"), nullptr) << "the shipped build names no app-open unit";
    settings->Set("AppOpenUnit", json::Value(kUnit));
    m_Files.Write("BuildSettings.json", settings->Dump(2));
  }
  std::string Dir() const { return m_Files.Path(); }

 private:
  journey::Overlay m_Files;
};

// Whether the ads loaded an app-open unit, by the journal.
bool AppOpenLoaded(DriverClient& drive) {
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    const json::Value* params = e.Find("params");
    const json::Value* format = params && params->IsObject() ? params->Find("format") : nullptr;
    if (*e.Find("port")->AsString() == "mediation" && *e.Find("call")->AsString() == "load" && format &&
        format->AsString() && *format->AsString() == "APPOPEN")
      return true;
  }
  return false;
}

TEST(FirstStartJourney, TheShippedBuildLoadsNoAppOpenAd) {
  setenv("TZ", "UTC", 1);
  DriverClient drive({});
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("wait 30");
  ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "MainScene");
  EXPECT_FALSE(AppOpenLoaded(drive));
}

// A player who accepted the notice but never answered the consent form: the
// form is a dialog over the running game, so the boot goes on home beneath it.
TEST(FirstStartJourney, WithConsentOutstandingTheBootGoesHomeBeneathTheForm) {
  setenv("TZ", "UTC", 1);
  AppOpenOverlay overlay;
  DriverClient drive({.overlay = overlay.Dir(), .acceptConsent = false});
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("wait 2");
  json::Value screen = drive.Send("screen");
  EXPECT_EQ(*screen.Find("scene")->AsString(), "MainScene") << screen.Dump();
  EXPECT_TRUE(FindTap(screen, "Accept")) << "the consent form is still asking";
  double step13 = -1;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    const json::Value* params = e.Find("params");
    const json::Value* step = params && params->IsObject() ? params->Find("loading_step_id") : nullptr;
    if (*e.Find("port")->AsString() == "analytics" && step && step->AsString() && *step->AsString() == "13")
      step13 = *e.Find("time")->AsDouble();
  }
  EXPECT_GT(step13, 0.4) << "step 13 comes half a second into the boot";
  EXPECT_LT(step13, 0.7);
  auto accept = FindTap(screen, "Accept");
  ASSERT_TRUE(accept);
  drive.Send("tap " + std::to_string(accept->first) + " " + std::to_string(accept->second));
  drive.Send("wait 1");
  screen = drive.Send("screen");
  EXPECT_FALSE(FindTap(screen, "Accept"));
  EXPECT_EQ(*screen.Find("scene")->AsString(), "MainScene");
  // With consent the ads start, the overlay's app-open unit among them.
  EXPECT_TRUE(AppOpenLoaded(drive));
}

// The level's limit timer as its label shows it.
std::string LimitTime(DriverClient& drive) {
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("path")->AsString()->ends_with("/LimitTime/Label")) return *item.Find("text")->AsString();
  return "";
}

// The consent server is unreachable until the player is inside a level;
// the form of the next try then opens over the running level. Like the
// pause dialog, it holds the level's clock until it is answered.
TEST(FirstStartJourney, AConsentFormOverALevelHoldsItsClock) {
  setenv("TZ", "UTC", 1);
  DriverClient drive({.acceptConsent = false});
  drive.Send("outcome consent fail");
  journey::ReturningPlayerAt(drive, 25);
  drive.Send("wait 3");
  for (const char* button : {"/BtnGame", "/BtnPlay"}) {
    auto tap = FindTap(drive.Send("screen"), button);
    ASSERT_TRUE(tap) << button;
    drive.Send("tap " + std::to_string(tap->first) + " " + std::to_string(tap->second));
    drive.Send("wait 2");
  }
  drive.Send("wait 4");
  ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "GameScene");
  const std::string running = LimitTime(drive);
  drive.Send("wait 2");
  ASSERT_NE(LimitTime(drive), running) << "the level's clock runs";
  // The tries come 2, 4 and 8 s apart: the fourth, 14 s into the boot, reaches the server.
  drive.Send("outcome consent ok");
  drive.Send("wait 4");
  auto accept = FindTap(drive.Send("screen"), "Accept");
  ASSERT_TRUE(accept) << "the consent form opens over the level";
  const std::string held = LimitTime(drive);
  drive.Send("wait 10");
  EXPECT_EQ(LimitTime(drive), held) << "the clock stands while the form asks";
  drive.Send("tap " + std::to_string(accept->first) + " " + std::to_string(accept->second));
  drive.Send("wait 3");
  EXPECT_FALSE(FindTap(drive.Send("screen"), "Accept"));
  EXPECT_NE(LimitTime(drive), held) << "and runs again once it is answered";
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

}  // namespace
