// The home screen played by taps: entries by level, lives and their refill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using journey::TextAt;

// 2025-01-06T12:00:00 on the lives clock (seconds from 2021-01-01, UTC).
constexpr int64_t kLivesNow = 126705600;

// Looks for one item that meets both conditions: its path ends with pathEnd and its label equals
// text. An empty argument drops its condition, so HasItem(screen, "", "Loading...") finds the text
// anywhere, while a path alone accepts any label or none. A screen without an item list counts as
// not having the item.
bool HasItem(const json::Value& screen, const std::string& pathEnd, const std::string& text = {}) {
  const json::Value* items = screen.Find("items");
  if (!items || !items->AsArray()) return false;
  for (const json::Value& item : *items->AsArray()) {
    const std::string* path = item.Find("path")->AsString();
    const json::Value* label = item.Find("text");
    // The length is compared first because the sizes are unsigned: for a path shorter than pathEnd
    // the subtraction would wrap to a huge offset and compare would throw.
    bool pathOk =
        pathEnd.empty() || (path->size() >= pathEnd.size() &&
                            path->compare(path->size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0);
    // The text must match in full, unlike the path, so "4" does not match a label reading "340".
    bool textOk = text.empty() || (label && label->AsString() && *label->AsString() == text);
    if (pathOk && textOk) return true;
  }
  return false;
}

// A returning player, straight to the home screen.
void Returning(DriverClient& drive, int maxLevel) {
  // Sets the consent and store answers for the whole test, so the tests below that buy something
  // need no store outcome of their own.
  drive.Send("outcome consent accept");
  drive.Send("outcome store buy");
  journey::ReturningPlayerUpTo(drive, maxLevel);
}

// SetUp runs before the test body, so the time zone is already fixed when a test constructs its
// DriverClient; the lives clock and the calendar date are both given in UTC.
struct HomeJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(HomeJourney, EachEntryAppearsAtItsLevelAndNotBefore) {
  struct Case {
    int level;
    bool noAds, gift, streak, waterLocked;
  };
  // The levels sit on either side of a change: the ad entries are absent at 3 and there at 4, the
  // water lock is there at 11 and gone at 12. For the gift the table tells only that it comes
  // after 4 and by 11, for the streak after 12 and by 31.
  for (Case c : {Case{3, false, false, false, true}, Case{4, true, false, false, true},
                 Case{11, true, true, false, true}, Case{12, true, true, false, false},
                 Case{31, true, true, true, false}}) {
    SCOPED_TRACE(c.level);
    // A new driver for each case, so that nothing stored at one level reaches the next.
    DriverClient drive({});
    Returning(drive, c.level);
    drive.Send("wait 3");
    json::Value screen = drive.Send("screen");
    EXPECT_EQ(*screen.Find("scene")->AsString(), "MainScene");
    EXPECT_EQ(HasItem(screen, "/BtnNoAd1"), c.noAds);
    EXPECT_EQ(HasItem(screen, "/BtnNoAd2"), c.noAds);
    EXPECT_EQ(HasItem(screen, "/BtnNewPlayerGift"), c.gift);
    EXPECT_EQ(HasItem(screen, "/WinStreakBtn"), c.streak);
    // The lock is recognised by its wording alone, with no path, so a change to this text must be
    // made here too.
    EXPECT_EQ(HasItem(screen, "", "Unlock at level 12"), c.waterLocked);
    EXPECT_TRUE(HasItem(screen, "/BtnGame", "Level " + std::to_string(c.level)));
    json::Value stats = drive.Send("stats");
    EXPECT_EQ(stats.Find("errors")->AsArray()->size(), 0u);
    EXPECT_EQ(stats.Find("missing")->AsInt(), 0);
  }
}

TEST_F(HomeJourney, LivesCatchUpAndTheRefillNeedsItsCoins) {
  DriverClient drive({});
  Returning(drive, 5);
  // The raw string keeps the backslashes, because UserData is itself a JSON text inside a quoted
  // argument. The numbers follow from a refill of 1800 s a life: 4000 s give two lives (2 + 2 = 4)
  // and leave 400 s, so the next is due in 1400 s, or 23:20 before the play time is taken off.
  drive.Send(
      R"(set UserData "{\"LifePower\":2,\"PlayerMaxLifePower\":5,\"Coins\":99,\"LifePowerTimestamp\":)" +
      std::to_string(kLivesNow - 4000) + "}\"");
  drive.Send("wait 2");
  json::Value screen = drive.Send("screen");
  EXPECT_TRUE(HasItem(screen, "BtnLife/Icon/Label", "4"));
  // 2 s of play have run since the boot's catch-up.
  EXPECT_TRUE(HasItem(screen, "/BtnLife/Label", "23:18") || HasItem(screen, "/BtnLife/Label", "23:19") ||
              HasItem(screen, "/BtnLife/Label", "23:20"));
  auto add = FindTap(screen, "RectTop/BtnLife/BtnAdd");
  ASSERT_TRUE(add);
  drive.Send("tap " + std::to_string(add->first) + " " + std::to_string(add->second));
  drive.Send("wait 1");
  screen = drive.Send("screen");
  auto buy = FindTap(screen, "BtnAddLife");
  ASSERT_TRUE(buy);
  drive.Send("tap " + std::to_string(buy->first) + " " + std::to_string(buy->second));
  drive.Send("wait 0.3");
  screen = drive.Send("screen");
  EXPECT_TRUE(HasItem(screen, "", "Not enough coins"));
  // The refused refill must also leave the stored coins as they were, not just show the message.
  json::Value prefs = drive.Send("prefs");
  EXPECT_NE(prefs.Find("prefs")->Find("UserData")->AsString()->find("\"Coins\":99"), std::string::npos);
}

// Taps where the given screen shows the item, so the caller should pass a screen read after its
// last wait. A failed ASSERT here ends only this helper: the test is marked failed but carries on
// without the tap.
void TapAt(DriverClient& drive, const json::Value& screen, const std::string& what) {
  auto at = FindTap(screen, what);
  ASSERT_TRUE(at) << what;
  drive.Send("tap " + std::to_string(at->first) + " " + std::to_string(at->second));
}

// The refill dialog's line is the life counter's countdown: both read the
// same second at every moment, whenever the dialog was opened.
TEST_F(HomeJourney, TheRefillLineAndTheLifeCounterAgreeEverySecond) {
  DriverClient drive({});
  Returning(drive, 20);
  drive.Send(R"(set UserData "{\"LifePower\":3,\"PlayerMaxLifePower\":5,\"LifePowerTimestamp\":)" +
             std::to_string(kLivesNow - 100) + "}\"");
  drive.Send("wait 2.5");
  TapAt(drive, drive.Send("screen"), "RectTop/BtnLife/BtnAdd");
  drive.Send("wait 1");
  // Thirty looks 0.1 s apart cover about three seconds, so the countdown changes several times and
  // a line that lags by part of a second is caught.
  for (int i = 0; i < 30; ++i) {
    // Both labels are read from one snapshot; two separate requests could fall on either side of a
    // change of second.
    json::Value screen = drive.Send("screen");
    std::string counter = TextAt(screen, "RectTop/BtnLife/Label");
    // Without this check an empty counter would agree with a dialog line that has no time after
    // its colon.
    ASSERT_FALSE(counter.empty());
    EXPECT_EQ(TextAt(screen, "PanelPopAddLifePower/Content/Body/Label"), "Next life in: " + counter) << i;
    drive.Send("wait 0.1");
  }
}

TEST_F(HomeJourney, TheRemovalOfAdsIsBoughtAndHoldsAfterARestart) {
  DriverClient drive({});
  Returning(drive, 35);
  drive.Send("wait 3");
  TapAt(drive, drive.Send("screen"), "BtnNoAd1");
  drive.Send("wait 1.5");
  json::Value screen = drive.Send("screen");
  EXPECT_TRUE(HasItem(screen, "", "Completed!"));
  // Nothing has been tapped since the purchase, so the entries must go while the completion
  // message is still up.
  EXPECT_FALSE(HasItem(screen, "/BtnNoAd1"));
  EXPECT_FALSE(HasItem(screen, "/BtnNoAd2"));
  drive.Stop();
  // The same driver is started again, so what the purchase stored is still there. No store outcome
  // is sent this time: the entries have to stay away because of the stored purchase alone.
  drive.Restart();
  drive.Send("outcome consent accept");
  drive.Send("wait 3");
  screen = drive.Send("screen");
  EXPECT_EQ(*screen.Find("scene")->AsString(), "MainScene");
  EXPECT_FALSE(HasItem(screen, "/BtnNoAd1"));
  EXPECT_FALSE(HasItem(screen, "/BtnNoAd2"));
  EXPECT_EQ(drive.Send("prefs").Find("prefs")->Find("IsRemoveAd")->AsInt(), 1);
}

TEST_F(HomeJourney, TheBeginnerBundleGrantsItsRowAndTheCounterEndsAtTheLedger) {
  DriverClient drive({});
  Returning(drive, 35);
  // Starts at 40 coins so that the bundle's 300 is told apart from a fixed total: 40 + 300 = 340,
  // expected below both on the counter and in the stored data.
  drive.Send(R"(set UserData "{\"LifePower\":5,\"PlayerMaxLifePower\":5,\"Coins\":40}")");
  drive.Send("wait 3");
  TapAt(drive, drive.Send("screen"), "BtnNewPlayerGift");
  drive.Send("wait 1");
  TapAt(drive, drive.Send("screen"), "BtnPrice");
  drive.Send("wait 1.5");
  TapAt(drive, drive.Send("screen"), "BtnSuccessContinue");
  drive.Send("wait 6");
  json::Value screen = drive.Send("screen");
  EXPECT_TRUE(HasItem(screen, "RectTop/BtnDiamond/Label", "340"));
  // Level 35 is high enough for the gift entry, so its absence here comes from the purchase, as
  // does the ownership flag in UserData.
  EXPECT_FALSE(HasItem(screen, "/BtnNewPlayerGift"));
  const std::string user = *drive.Send("prefs").Find("prefs")->Find("UserData")->AsString();
  EXPECT_NE(user.find("\"Coins\":340"), std::string::npos) << user;
  EXPECT_NE(user.find("\"OwnerCoinShopNewerGiftPack\":true"), std::string::npos) << user;
}

TEST_F(HomeJourney, AVideoLifeLandsOnTheCounterAsStored) {
  DriverClient drive({});
  Returning(drive, 20);
  // The ad is set to grant its reward.
  drive.Send("outcome ad earn");
  drive.Send(
      R"(set UserData "{\"LifePower\":3,\"PlayerMaxLifePower\":5,\"Coins\":120,\"LifePowerTimestamp\":)" +
      std::to_string(kLivesNow - 600) + "}\"");
  drive.Send("wait 3");
  TapAt(drive, drive.Send("screen"), "RectTop/BtnLife/BtnAdd");
  drive.Send("wait 1.5");
  TapAt(drive, drive.Send("screen"), "BtnRewardAD");
  // The test video runs five seconds, then the life flies in.
  drive.Send("wait 10");
  json::Value screen = drive.Send("screen");
  // No tap closes the refill dialog, so it has to be gone by itself once the life has been given.
  EXPECT_TRUE(screen.Find("dialogs")->AsArray()->empty());
  const std::string user = *drive.Send("prefs").Find("prefs")->Find("UserData")->AsString();
  // 600 s is short of a refill, so the step from 3 to 4 lives can come only from the video, and
  // the unchanged 120 coins show that it was not paid for.
  EXPECT_NE(user.find("\"LifePower\":4"), std::string::npos) << user;
  EXPECT_NE(user.find("\"Coins\":120"), std::string::npos) << user;
  EXPECT_TRUE(HasItem(screen, "RectTop/BtnLife/Icon/Label", "4"));
  EXPECT_TRUE(HasItem(screen, "RectTop/BtnDiamond/Label", "120"));
}

// A later start holds no video for its first seconds (the ad layer asks
// again after a no-fill only after a pause); a video asked for at once waits
// for one, saying so, and plays, rather than being refused.
TEST_F(HomeJourney, AVideoAskedForAsSoonAsHomeTakesTapsPlaysAlsoAfterARestart) {
  DriverClient drive({});
  Returning(drive, 20);
  drive.Send("outcome ad earn");
  drive.Send(
      R"(set UserData "{\"LifePower\":2,\"PlayerMaxLifePower\":5,\"Coins\":0,\"LifePowerTimestamp\":)" +
      std::to_string(kLivesNow - 600) + "}\"");
  // The second pass keeps the lives won in the first, so the stored count goes from 2 to 3 and
  // then to 4, which is the 3 + start expected at the end.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start ? "after a restart" : "a fresh install");
    if (start) {
      drive.Stop();
      drive.Restart();
      drive.Send("outcome consent accept");
      drive.Send("outcome ad earn");
    }
    std::optional<std::pair<int, int>> add;
    // Polls every 0.1 s, for at most 4 s, to tap at the first moment home is up with no dialog
    // over it. One long wait would give the video time to load and miss the case under test.
    for (int i = 0; i < 40 && !add; ++i) {
      drive.Send("wait 0.1");
      json::Value screen = drive.Send("screen");
      if (*screen.Find("scene")->AsString() == "MainScene" && screen.Find("dialogs")->AsArray()->empty())
        add = FindTap(screen, "RectTop/BtnLife/BtnAdd");
    }
    ASSERT_TRUE(add);
    drive.Send("tap " + std::to_string(add->first) + " " + std::to_string(add->second));
    drive.Send("wait 0.5");
    TapAt(drive, drive.Send("screen"), "BtnRewardAD");
    drive.Send("wait 0.3");
    // Looks soon after the tap, while a refusal would be showing; the stored life below then
    // proves that the video played to its end.
    EXPECT_FALSE(HasItem(drive.Send("screen"), "", "Sorry, a video isn't available at this time."));
    // The wait, then the five-second test video, then the life flies in.
    drive.Send("wait 14");
    const std::string user = *drive.Send("prefs").Find("prefs")->Find("UserData")->AsString();
    EXPECT_NE(user.find("\"LifePower\":" + std::to_string(3 + start)), std::string::npos) << user;
  }
}

// From level 8 on the calendar's entry shows whenever today is open, also
// before a level has been played today (which is what lets it pop up).
TEST_F(HomeJourney, TheCalendarEntryShowsWhileTodayIsOpen) {
  DriverClient drive({});
  Returning(drive, 20);
  // The stored date is the same day as kLivesNow, so the record counts as today's, with no level
  // played yet.
  drive.Send(
      R"(set DailyPlayGameInfo "{\"m_DateTime\":\"2025-01-06T04:00:00.0000000\",\"m_PlayedGame\":false}")");
  drive.Send("wait 3");
  json::Value screen = drive.Send("screen");
  EXPECT_TRUE(screen.Find("dialogs")->AsArray()->empty()) << "nothing played today: no pop-up";
  ASSERT_TRUE(FindTap(screen, "RectLeft/BtnDaily"));
  TapAt(drive, screen, "RectLeft/BtnDaily");
  drive.Send("wait 1.5");
  screen = drive.Send("screen");
  EXPECT_EQ(*(*screen.Find("dialogs")->AsArray())[0].AsString(), "PanelPopDailyReward");
}

// The feedback mail tells the screen the game runs on.
TEST_F(HomeJourney, TheFeedbackMailNamesTheWindowsSize) {
  // The two sizes differ only in width, so a mail that always named one fixed size would fail one
  // of them.
  for (const char* size : {"540x960", "600x960"}) {
    SCOPED_TRACE(size);
    DriverClient drive({.size = size});
    Returning(drive, 20);
    drive.Send("wait 3");
    TapAt(drive, drive.Send("screen"), "RectTop/BtnSetting");
    drive.Send("wait 1");
    // The answer is dropped on purpose: a journal read gives what was logged since the last one,
    // so the read after the tap starts from here.
    drive.Send("journal");
    TapAt(drive, drive.Send("screen"), "BtnFeedback");
    drive.Send("wait 0.5");
    std::string url;
    json::Value journal = drive.Send("journal");
    // Turns a missing or non-text field into an empty string, since journal entries do not all
    // carry the same fields.
    auto text = [](const json::Value* v) { return v && v->AsString() ? *v->AsString() : std::string(); };
    for (const json::Value& e : *journal.Find("entries")->AsArray())
      if (text(e.Find("port")) == "device" && text(e.Find("call")) == "mail")
        url = text(e.Find("params") ? e.Find("params")->Find("url") : nullptr);
    std::string screenText = std::string(size);
    // Builds the size as the encoded URL spells it, with %20 for a space: "540x960" becomes
    // "540%20x%20960", and %3A in the check below is the colon after Screen.
    screenText.replace(screenText.find('x'), 1, "%20x%20");
    EXPECT_NE(url.find("Screen%3A%20" + screenText), std::string::npos) << url;
  }
}

// The first start asks before it loads: no "Loading..." under the questions,
// while a returning player's boot says it.
TEST_F(HomeJourney, TheFirstStartSaysLoadingOnlyOnceNothingWaitsForThePlayer) {
  {
    // The inner block ends this driver before the first-start one is made. The look comes after
    // just 0.2 s, while the boot is still loading.
    DriverClient returning({});
    Returning(returning, 5);
    returning.Send("wait 0.2");
    EXPECT_TRUE(HasItem(returning.Send("screen"), "", "Loading..."));
  }
  DriverClient drive({.acceptConsent = false});
  drive.Send("wait 2");
  json::Value screen = drive.Send("screen");
  // The question has to be on the screen before the missing "Loading..." means anything; a blank
  // screen would pass the next check as well.
  ASSERT_TRUE(FindTap(screen, "ContinueBtn"));
  EXPECT_FALSE(HasItem(screen, "", "Loading..."));
  TapAt(drive, screen, "ContinueBtn");
  drive.Send("wait 2");
  screen = drive.Send("screen");
  ASSERT_TRUE(FindTap(screen, "BtnAccept"));
  EXPECT_FALSE(HasItem(screen, "", "Loading..."));
}

}  // namespace
