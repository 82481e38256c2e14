// Purchases and the shop's coin video played by taps: the list is scrolled by
// drags, each product grants its catalogue row, the removal of ads holds over
// a restart, and every counter on screen settles at the stored value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using journey::Point;

struct Product {
  const char* id;
  const char* title;  // what its row shows
  int coins;
  int eachProp;          // of each bundle booster
  int unlimitedMinutes;  // of unlimited lives
};

// The catalogue as a player sees it.
constexpr Product kBundles[] = {
    {"lbr_bundle_2", "Beginner Bundle", 300, 1, 0},    {"lbr_bundle_5", "Medium Bundle", 500, 2, 0},
    {"lbr_bundle_10", "Extra Bundle", 1000, 5, 360},   {"lbr_bundle_20", "Pro Bundle", 2500, 12, 720},
    {"lbr_bundle_40", "Ultra Bundle", 6500, 24, 1440},
};
constexpr Product kCoinPacks[] = {
    {"lbr_diamond_2", "x200 Coins", 200, 0, 0},       {"lbr_diamond_8", "x1,000 Coins", 1000, 0, 0},
    {"lbr_diamond_15", "x2,000 Coins", 2000, 0, 0},   {"lbr_diamond_30", "x5,000 Coins", 5000, 0, 0},
    {"lbr_diamond_55", "x10,000 Coins", 10000, 0, 0}, {"lbr_diamond_100", "x20,000 Coins", 20000, 0, 0},
};
constexpr Product kRemoveAds{"lbr_noad_4", "Remove ADS", 0, 0, 0};
constexpr Product kAdsBundle{"lbr_noadcoin_4", "ADS Bundle", 300, 0, 0};
constexpr const char* kVideoRow = "x100 Coins";
constexpr int kVideoCoins = 100;

constexpr const char* kBundleProps[] = {"BombCardPropCount", "LightningCardPropCount", "AddTimePropCount",
                                        "HintPropCount",     "FrozenPropCount",        "ShufflePropCount"};
constexpr const char* kOtherProps[] = {"HintCardPropCount", "GoldFishCardPropCount", "SwapCardPropCount",
                                       "BombPropCount"};

// A slow drag up the list moves it by about a row, with little fling.
constexpr const char* kScrollDown = "drag 270 650 270 500 800";
constexpr int kMostDrags = 16;
constexpr const char* kShopBody = "PanelPopShop/Content/Body";

using Item = journey::ScreenItem;

std::vector<Item> Items(const json::Value& screen, const std::string& under) {
  return journey::ScreenItems(screen, under);
}

std::optional<std::string> TextOf(const json::Value& screen, const std::string& pathEnd) {
  for (const Item& item : Items(screen, ""))
    if (item.path.ends_with(pathEnd)) return item.text;
  return std::nullopt;
}

bool Shows(const json::Value& screen, const std::string& textOrPathEnd) {
  for (const Item& item : Items(screen, ""))
    if (item.text == textOrPathEnd || item.path.ends_with(textOrPathEnd)) return true;
  return false;
}

// The buy button of the row titled so: the nearest button below the title,
// in its own row first, then in its own column.
std::optional<Item> BuyButton(const json::Value& screen, const std::string& title) {
  std::vector<Item> items = Items(screen, kShopBody);
  const Item* head = nullptr;
  for (const Item& item : items)
    if (item.text == title) head = &item;
  if (!head) return std::nullopt;
  std::optional<Item> best;
  std::pair<long, int> bestKey{};
  for (const Item& item : items) {
    if (!item.path.ends_with("/BtnPrice") && !item.path.ends_with("/Btn")) continue;
    if (item.cy() < head->y - 20) continue;
    std::pair<long, int> key{std::lround((item.cy() - head->y) / 40.0), std::abs(item.cx() - head->cx())};
    if (!best || key < bestKey) best = item, bestKey = key;
  }
  return best && best->tap ? best : std::nullopt;
}

json::Value UserData(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  return *json::Value::Parse(*prefs.Find("prefs")->Find("UserData")->AsString());
}

int64_t Int(const json::Value& data, const char* key) {
  const json::Value* v = data.Find(key);
  return v ? v->AsInt().value_or(0) : 0;
}

void Returning(DriverClient& drive, int level) {
  drive.Send("outcome consent accept");
  drive.Send("outcome store buy");
  drive.Send("outcome ad earn");
  journey::ReturningPlayerUpTo(drive, level);
  // The calendar has had its turn today, so a level played does not open it.
  drive.Send(R"(set ShowDailyInfo "{\"m_DateTime\":\"2025-01-06T04:00:00.0000000\",\"m_CanShow\":false}")");
  // Every booster stated, so that the first reading is the whole ledger.
  std::string data = R"({\"LifePower\":5,\"PlayerMaxLifePower\":5,\"Coins\":0)";
  for (const char* prop : kBundleProps) data += std::string(R"(,\")") + prop + R"(\":2)";
  for (const char* prop : kOtherProps) data += std::string(R"(,\")") + prop + R"(\":2)";
  drive.Send("set UserData \"" + data + "}\"");
}

void OpenShop(DriverClient& drive) {
  ASSERT_TRUE(journey::TapItem(drive, "HomeCanvas/PanelHome/RectTop/BtnDiamond/BtnAdd"));
  drive.Send("wait 1.5");
}

void CloseShop(DriverClient& drive) {
  EXPECT_TRUE(journey::TapItem(drive, "PanelPopShop/Content/BtnClose"));
  drive.Send("wait 1.5");
}

// Opens the shop and drags its list until the row's button can be tapped.
std::optional<Item> FindRow(DriverClient& drive, const std::string& title) {
  OpenShop(drive);
  for (int i = 0; i < kMostDrags; ++i) {
    if (auto button = BuyButton(drive.Send("screen"), title)) return button;
    drive.Send(kScrollDown);
    drive.Send("wait 0.7");
  }
  return std::nullopt;
}

std::vector<std::string> Calls(DriverClient& drive, const std::string& port, const std::string& call) {
  std::vector<std::string> names;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    auto field = [&e](const char* key) {
      const json::Value* v = e.Find(key);
      return v && v->AsString() ? *v->AsString() : std::string();
    };
    if (field("port") == port && field("call") == call) names.push_back(field("name"));
  }
  return names;
}

// Every counter on the home screen reads what is stored, once its flight is over.
void ExpectCountersAtLedger(DriverClient& drive) {
  json::Value screen = drive.Send("screen");
  json::Value data = UserData(drive);
  EXPECT_EQ(journey::CountShown(TextOf(screen, "HomeCanvas/PanelHome/RectTop/BtnDiamond/Label").value_or("")),
            Int(data, "Coins"));
  if (Int(data, "UnConsumeLifePowerTime") == 0)
    EXPECT_EQ(TextOf(screen, "HomeCanvas/PanelHome/RectTop/BtnLife/Icon/Label"),
              std::to_string(Int(data, "LifePower")));
}

// Taps the row's button, answers the purchase result and lets the rewards fly.
void Buy(DriverClient& drive, const Product& p) {
  SCOPED_TRACE(p.id);
  std::optional<Item> button = FindRow(drive, p.title);
  ASSERT_TRUE(button) << p.title;
  drive.Send("journal");
  journey::Tap(drive, *button->tap);
  drive.Send("wait 1.5");
  EXPECT_EQ(Calls(drive, "store", "purchase"), std::vector<std::string>{p.id});
  ASSERT_TRUE(journey::TapItem(drive, "BtnSuccessContinue"));
  drive.Send("wait 6");
  EXPECT_TRUE(drive.Send("screen").Find("dialogs")->AsArray()->empty());
}

int64_t UnlimitedEnd(const json::Value& data) {
  return Int(data, "UnConsumeLifePowerTimestamp") + Int(data, "UnConsumeLifePowerTime");
}

void ExpectGrant(const Product& p, const json::Value& before, const json::Value& after) {
  SCOPED_TRACE(p.id);
  EXPECT_EQ(Int(after, "Coins") - Int(before, "Coins"), p.coins);
  EXPECT_EQ(Int(after, "LifePower"), Int(before, "LifePower"));
  for (const char* prop : kBundleProps) EXPECT_EQ(Int(after, prop) - Int(before, prop), p.eachProp) << prop;
  for (const char* prop : kOtherProps) EXPECT_EQ(Int(after, prop), Int(before, prop)) << prop;
  int64_t seconds = int64_t{p.unlimitedMinutes} * 60;
  if (seconds > 0 && Int(before, "UnConsumeLifePowerTime") == 0)
    EXPECT_EQ(Int(after, "UnConsumeLifePowerTime"), seconds);
  else
    EXPECT_EQ(UnlimitedEnd(after) - UnlimitedEnd(before), seconds);
}

void ExpectNoErrors(DriverClient& drive) {
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  EXPECT_EQ(stats.Find("missing")->AsInt(), 0);
}

// A returning player at level 4, whose store buys at once, at home with the
// No-ads entry on screen: where to tap it.
std::optional<std::pair<int, int>> HomeWithNoAdsOnSale(DriverClient& drive, const char* store = "buy") {
  drive.Send(std::string("outcome store ") + store);
  journey::ReturningPlayerUpTo(drive, 4);
  drive.Send("wait 3");
  return FindTap(drive.Send("screen"), "RectRight/BtnNoAd1");
}

struct PurchaseJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(PurchaseJourney, NoAdsBoughtFromHomeRemovesAdsAndItsEntries) {
  DriverClient drive({});
  auto noAds = HomeWithNoAdsOnSale(drive);
  ASSERT_TRUE(noAds);
  drive.Send("tap " + std::to_string(noAds->first) + " " + std::to_string(noAds->second));
  drive.Send("wait 1");
  json::Value prefs = drive.Send("prefs");
  const json::Value* removed = prefs.Find("prefs")->Find("IsRemoveAd");
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->AsInt(), 1);
  auto done = FindTap(drive.Send("screen"), "Continue");
  ASSERT_TRUE(done);
  drive.Send("tap " + std::to_string(done->first) + " " + std::to_string(done->second));
  drive.Send("wait 1.5");
  EXPECT_FALSE(FindTap(drive.Send("screen"), "RectRight/BtnNoAd1"));
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

// The store's test sheet, at each screen shape: its two buttons stand apart
// on the sheet's face, and a tap on the middle of each answers as that button.
TEST_F(PurchaseJourney, TheTestStoreSheetTakesEachTapOnItsOwnButton) {
  for (const char* size : {"540x960", "540x1200", "600x960"}) {
    SCOPED_TRACE(size);
    DriverClient drive({.size = size});
    auto noAds = HomeWithNoAdsOnSale(drive, "ask");
    ASSERT_TRUE(noAds);
    for (const char* choice : {"BtnCancel", "BtnBuy"}) {
      SCOPED_TRACE(choice);
      journey::Tap(drive, {noAds->first, noAds->second});
      drive.Send("wait 1.5");
      std::optional<Item> buy, cancel, notice;
      for (const Item& item : Items(drive.Send("screen"), "StandInScreen/Content/Body/")) {
        if (item.path.ends_with("/BtnBuy")) buy = item;
        if (item.path.ends_with("/BtnCancel")) cancel = item;
        if (item.text == "This is a test. No money moves.") notice = item;
      }
      ASSERT_TRUE(buy && cancel && notice);
      EXPECT_LE(buy->x + buy->w, cancel->x) << "Buy runs into Cancel";
      EXPECT_EQ(buy->y, cancel->y);
      // Both within the face's column of text.
      EXPECT_GE(buy->x, notice->x);
      EXPECT_LE(cancel->x + cancel->w, notice->x + notice->w);
      const Item& tapped = std::string_view(choice) == "BtnBuy" ? *buy : *cancel;
      journey::Tap(drive, {tapped.cx(), tapped.cy()});
      drive.Send("wait 1.5");
      const char* result = std::string_view(choice) == "BtnBuy" ? "BtnSuccessContinue" : "BtnFailContinue";
      ASSERT_TRUE(journey::TapItem(drive, result));
      drive.Send("wait 1.5");
    }
    EXPECT_EQ(drive.Send("prefs").Find("prefs")->Find("IsRemoveAd")->AsInt(), 1);
  }
}

// Analytics, the social events, the conversion rules and the store's own
// price all report the catalogue's 3.99, not its single-precision neighbour.
TEST_F(PurchaseJourney, EveryReportOfASaleCarriesTheCataloguePriceAsWritten) {
  DriverClient drive({});
  auto noAds = HomeWithNoAdsOnSale(drive);
  ASSERT_TRUE(noAds);
  drive.Send("journal");
  drive.Send("tap " + std::to_string(noAds->first) + " " + std::to_string(noAds->second));
  drive.Send("wait 2");
  json::Value journal = drive.Send("journal");
  int reports = 0;
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    const json::Value* params = e.Find("params");
    if (!params || !params->IsObject()) continue;
    for (const char* key : {"price", "value"}) {
      if (const json::Value* v = params->Find(key)) {
        EXPECT_EQ(v->Dump(), "3.99") << e.Dump();
        ++reports;
      }
    }
  }
  EXPECT_GE(reports, 6) << "the sale, the purchase, the full-screen and the revenue rule, on both ports";
}

TEST_F(PurchaseJourney, EveryProductBoughtByTapsGrantsExactlyItsRow) {
  DriverClient drive({});
  Returning(drive, 20);
  drive.Send("wait 3");
  std::vector<Product> all(std::begin(kBundles), std::end(kBundles));
  all.insert(all.end(), std::begin(kCoinPacks), std::end(kCoinPacks));
  // The removal of ads goes last: its row leaves the shop once bought.
  all.push_back(kRemoveAds);
  for (const Product& p : all) {
    json::Value before = UserData(drive);
    Buy(drive, p);
    ExpectGrant(p, before, UserData(drive));
    ExpectCountersAtLedger(drive);
  }
  EXPECT_TRUE(*UserData(drive).Find("OwnerCoinShopNewerGiftPack")->AsBool());
  EXPECT_EQ(drive.Send("prefs").Find("prefs")->Find("IsRemoveAd")->AsInt(), 1);
  // The beginner bundle is sold once.
  EXPECT_FALSE(FindRow(drive, "Beginner Bundle"));
  ExpectNoErrors(drive);
}

TEST_F(PurchaseJourney, TheResultDialogNamesItsOutcomeOnce) {
  DriverClient drive({});
  Returning(drive, 20);
  drive.Send("wait 3");
  struct Case {
    const char* store;
    const char* title;
    const char* button;
  };
  for (const Case& c : {Case{"buy", "Completed!", "BtnSuccessContinue"},
                        Case{"cancel", "Purchase Failed", "BtnFailContinue"}}) {
    SCOPED_TRACE(c.store);
    drive.Send(std::string("outcome store ") + c.store);
    std::optional<Item> button = FindRow(drive, kCoinPacks[0].title);
    ASSERT_TRUE(button);
    journey::Tap(drive, *button->tap);
    drive.Send("wait 1.5");
    json::Value screen = drive.Send("screen");
    int titles = 0;
    for (const Item& item : Items(screen, "PanelPopPurchaseMessage")) titles += item.text == c.title ? 1 : 0;
    EXPECT_EQ(titles, 1);
    ASSERT_TRUE(journey::TapItem(drive, c.button));
    drive.Send("wait 6");
  }
  ExpectNoErrors(drive);
}

// Plays into a level and quits it: gives whether the test banner stood
// there, and the interstitials that the way home showed.
std::pair<bool, std::vector<std::string>> PlayAndQuit(DriverClient& drive) {
  if (!journey::NextLevel(drive)) return {false, {"no level"}};
  bool banner = Shows(drive.Send("screen"), "StandInBanner/Strip/Label");
  drive.Send("journal");
  for (const char* step : {"MenuBtn", "Home", "Quit"}) {
    EXPECT_TRUE(journey::TapItem(drive, step)) << step;
    drive.Send("wait 2");
  }
  drive.Send("wait 2");
  std::vector<std::string> shown = Calls(drive, "interstitial", "show");
  // An interstitial on show ends by itself.
  drive.Send("wait 8");
  return {banner, shown};
}

void ExpectNoAdEntries(DriverClient& drive) {
  json::Value screen = drive.Send("screen");
  EXPECT_EQ(*screen.Find("scene")->AsString(), "MainScene");
  EXPECT_FALSE(Shows(screen, "/BtnNoAd1"));
  EXPECT_FALSE(Shows(screen, "/BtnNoAd2"));
}

// Watches the shop's coin video to its end: gives the label the button
// showed before the tap.
std::string WatchCoinVideo(DriverClient& drive) {
  std::optional<Item> button = FindRow(drive, kVideoRow);
  if (!button) return "no video row";
  journey::Tap(drive, *button->tap);
  drive.Send("wait 8");
  return button->text;
}

TEST_F(PurchaseJourney, TheAdsBundleRemovesEveryAdAlsoAfterARestartAndVideosStillPay) {
  DriverClient drive({});
  Returning(drive, 20);
  drive.Send("wait 3");
  auto [bannerBefore, interstitialsBefore] = PlayAndQuit(drive);
  ASSERT_TRUE(bannerBefore);
  ASSERT_EQ(interstitialsBefore.size(), 1u);

  json::Value before = UserData(drive);
  Buy(drive, kAdsBundle);
  ExpectGrant(kAdsBundle, before, UserData(drive));
  ExpectCountersAtLedger(drive);
  EXPECT_EQ(drive.Send("prefs").Find("prefs")->Find("IsRemoveAd")->AsInt(), 1);

  for (int boot = 0; boot < 2; ++boot) {
    SCOPED_TRACE(boot ? "after a restart" : "at once");
    ExpectNoAdEntries(drive);
    // Its row holds both offers of the removal.
    EXPECT_FALSE(FindRow(drive, kRemoveAds.title));
    CloseShop(drive);
    auto [banner, interstitials] = PlayAndQuit(drive);
    EXPECT_FALSE(banner);
    EXPECT_TRUE(interstitials.empty());
    if (boot) break;
    drive.Stop();
    drive.Restart();
    drive.Send("outcome consent accept");
    drive.Send("outcome ad earn");
    drive.Send("wait 3");
  }

  // A rewarded video is no ad that was paid away.
  int64_t coins = Int(UserData(drive), "Coins");
  drive.Send("journal");
  EXPECT_EQ(WatchCoinVideo(drive), "Free(3)");
  EXPECT_EQ(Int(UserData(drive), "Coins"), coins + kVideoCoins);
  ExpectCountersAtLedger(drive);
  ExpectNoErrors(drive);
}

TEST_F(PurchaseJourney, ThreeCoinVideosFillTheDayAndTheNextDayOffersThreeAgain) {
  DriverClient drive({});
  Returning(drive, 20);
  drive.Send("wait 3");
  for (const char* label : {"Free(3)", "Free(2)", "Free(1)"}) {
    int64_t coins = Int(UserData(drive), "Coins");
    EXPECT_EQ(WatchCoinVideo(drive), label);
    EXPECT_EQ(Int(UserData(drive), "Coins"), coins + kVideoCoins) << label;
    ExpectCountersAtLedger(drive);
  }
  std::optional<Item> full = FindRow(drive, kVideoRow);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->text, "Times Full");
  // The shop's own counter agrees with the ledger too.
  EXPECT_EQ(
      journey::CountShown(TextOf(drive.Send("screen"), "PanelPopShop/Top/BtnDiamond/Label").value_or("")),
      Int(UserData(drive), "Coins"));
  // A tap on a full day plays nothing and pays nothing.
  int64_t coins = Int(UserData(drive), "Coins");
  drive.Send("journal");
  journey::Tap(drive, *full->tap);
  drive.Send("wait 8");
  EXPECT_TRUE(Calls(drive, "market", "show").empty());
  EXPECT_EQ(Int(UserData(drive), "Coins"), coins);
  CloseShop(drive);

  // From 12:00 on the first day to past noon on the next.
  drive.Send("skip 86400");
  drive.Send("wait 2");
  std::optional<Item> next = FindRow(drive, kVideoRow);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->text, "Free(3)");
  ExpectNoErrors(drive);
}

}  // namespace

namespace {

// The "is_in_game" of the first purchase report since the last look, or -1.
int InGameOfPurchase(DriverClient& drive) {
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    const json::Value* name = e.Find("name");
    if (*e.Find("port")->AsString() == "analytics" && name && *name->AsString() == "PurchaseSuccess")
      return static_cast<int>(*e.Find("params")->Find("is_in_game")->AsInt());
  }
  return -1;
}

TEST_F(PurchaseJourney, APurchaseInsideALevelReportsThatItWasInTheGame) {
  DriverClient drive({});
  Returning(drive, 14);
  drive.Send(
      R"(set UserData "{\"LifePower\":5,\"PlayerMaxLifePower\":5,\"Coins\":0,\"FrozenPropCount\":0}")");
  drive.Send("wait 3");
  ASSERT_TRUE(journey::TapItem(drive, "/BtnGame"));
  drive.Send("wait 2");
  ASSERT_TRUE(journey::TapItem(drive, "/BtnPlay"));
  drive.Send("wait 6");
  ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "GameScene");
  ASSERT_TRUE(journey::TapItem(drive, "Prop103"));
  drive.Send("wait 1.5");
  ASSERT_TRUE(journey::TapItem(drive, "/BtnBuy"));
  drive.Send("wait 1.5");
  std::optional<Item> pack = BuyButton(drive.Send("screen"), "Beginner Bundle");
  ASSERT_TRUE(pack && pack->tap);
  drive.Send("journal");
  journey::Tap(drive, *pack->tap);
  drive.Send("wait 1.5");
  EXPECT_EQ(InGameOfPurchase(drive), 1);
  ExpectNoErrors(drive);
}

}  // namespace
