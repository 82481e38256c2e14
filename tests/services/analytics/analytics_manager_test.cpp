/*
 * Drives the analytics facade from the first cached event to the conversion rules, and judges it
 * by what arrives in the platform journal. Events sent before the service is ready are kept in
 * Prefs and flushed by Initialize, so the tests watch both places. The rule tests start from ready
 * analytics with a first open of "now", load rule texts as remote config defaults, and then report
 * paid ads at chosen hours. Clock, Prefs, Journal and Ports are shared singletons, so tests that
 * loop over cases renew the process and wipe Prefs before each one.
 */
#include "services/analytics/analytics_manager.h"

#include "services/analytics/event_manager.h"
#include "services/remoteconfig/firebase_remote_config.h"
#include "services/service_world.h"

#include "engine/core/log.h"
#include "services/analytics/facebook_platform.h"
#include "services/dorv_logger.h"

namespace services_test {
namespace {

class AnalyticsFacade : public ServiceWorld {};

TEST_F(AnalyticsFacade, EventsBeforeReadinessWaitInTheCacheAndGoOutInOrderWithTheirTypes) {
  // The handler's two values lead every event it touches. "Typed" therefore ends up with 2 public
  // parameters, its own 4 and 2 closing ones, the 8 asserted below.
  Dorvane::DorvEventHandler::OnPublicParamsEvent.Add([](ServiceParams& p) {
    p.emplace_back("levelid", 7);
    p.emplace_back("coin", 120);
  });
  Dorvane::AnalyticsManager::SendEvent("LoadStep", ServiceParams{{"loading_step_id", "1"}});
  Dorvane::AnalyticsManager::SendEvent("Typed",
                                       ServiceParams{{"i", 3}, {"f", 0.5f}, {"b", true}, {"t", "x"}});
  Dorvane::AnalyticsManager::SendEvent("Nothing", json::Value());
  EXPECT_TRUE(Prefs::Shared().Has(Dorvane::AnalyticsManager::CACHED_EVENT_KEY));
  int ready = 0;
  Dorvane::AnalyticsManager::Initialize([&] { ++ready; });
  Run(0.1);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(Prefs::Shared().Has(Dorvane::AnalyticsManager::CACHED_EVENT_KEY));
  std::vector<std::string> order;
  // Find gives null for a member that is absent, and some journal entries may carry no name, so
  // the name is tested before it is read.
  for (const json::Value& e : platform::Journal::Get().All())
    if (*e.Find("port")->AsString() == "analytics" && e.Find("name"))
      order.push_back(*e.Find("name")->AsString());
  EXPECT_EQ(order, (std::vector<std::string>{"LoadStep", "Typed", "Nothing"}));
  json::Object typed = Events("Typed")[0];
  ASSERT_EQ(typed.size(), 8u);
  EXPECT_EQ(typed[0], (json::Member{"levelid", int64_t{7}}));
  EXPECT_EQ(typed[1], (json::Member{"coin", int64_t{120}}));
  EXPECT_EQ(typed[2], (json::Member{"i", int64_t{3}}));
  // The cache is a text in Prefs, so types could get lost on the way. The float has to come back
  // as a float and the integer as an integer, while the bool is sent as the text "True".
  EXPECT_EQ(typed[3].second.GetKind(), json::Value::Kind::Float);
  EXPECT_EQ(typed[4], (json::Member{"b", "True"}));
  EXPECT_EQ(typed[5], (json::Member{"t", "x"}));
  EXPECT_EQ(typed[6], (json::Member{"network_state", int64_t{2}}));
  EXPECT_EQ(typed[7], (json::Member{"sdk_version", "1.0.8"}));
  // A null value in the cache comes back as a parameter without value.
  EXPECT_EQ(Param(Events("Nothing")[0], "param"), "null");
  // A second start does nothing, not even its callback.
  Dorvane::AnalyticsManager::Initialize([&] { ++ready; });
  Run(0.1);
  EXPECT_EQ(ready, 1);
}

TEST_F(AnalyticsFacade, AnUnreadableCacheIsDroppedAndTheBootGoesOn) {
  // The text breaks off inside a string, as a half-written cache would, so it cannot be parsed as
  // JSON. Initialize has to delete the key and still report ready; otherwise every later start
  // would meet the same text.
  Prefs::Shared().SetString(Dorvane::AnalyticsManager::CACHED_EVENT_KEY, "[{\"eventName\": \"Load");
  int ready = 0;
  Dorvane::AnalyticsManager::Initialize([&] { ++ready; });
  Run(0.1);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(Prefs::Shared().Has(Dorvane::AnalyticsManager::CACHED_EVENT_KEY));
  Dorvane::AnalyticsManager::SendEvent("After");
  EXPECT_EQ(Events("After").size(), 1u);
}

TEST_F(AnalyticsFacade, AnAnalyticsServiceThatCannotStartReportsFailureAndKeepsCaching) {
  // The outcomes are set before Initialize because they decide how the services answer. A failed
  // start calls only the second callback, and later events still go to Prefs instead of being
  // lost.
  platform::Outcomes::Get().Set("analytics", "fail");
  platform::Outcomes::Get().Set("social", "silent");
  int ready = 0, failed = 0;
  Dorvane::AnalyticsManager::Initialize([&] { ++ready; }, [&] { ++failed; });
  Run(1);
  EXPECT_EQ(ready, 0);
  EXPECT_EQ(failed, 1);
  Dorvane::AnalyticsManager::SendEvent("Waits");
  EXPECT_TRUE(Prefs::Shared().Has(Dorvane::AnalyticsManager::CACHED_EVENT_KEY));
}

TEST_F(AnalyticsFacade, ADeferredLinkOfTheCampaignFormSendsItsDecodedValues) {
  ReadyAnalytics();
  struct Case {
    const char* link;
    const char* campaign;  // nullptr: nothing is sent
    const char* adset;
    const char* ad;
  };
  // Order of the parameters does not matter, and one that is absent is sent as the text "null".
  // Decoding turns %20 and + into a space and %2B into a plus, so "50%25+off" becomes "50% off".
  // The fragment after # is cut, and an incomplete escape such as "%2" stays as written. Another
  // scheme or another host sends nothing.
  const Case cases[] = {
      {"analysis://authority?campaign=c1&ad=a9", "c1", "null", "a9"},
      {"analysis://authority/?ad=x&adset=s&campaign=Spring%20Sale%2B1", "Spring Sale+1", "s", "x"},
      {"analysis://authority?campaign=50%25+off&adset=%E6%B5%B7#frag", "50% off", "\xE6\xB5\xB7", "null"},
      {"analysis://authority?campaign=bad%2", "bad%2", "null", "null"},
      {"analysis://authority", "null", "null", "null"},
      {"https://authority?campaign=c1", nullptr},
      {"analysis://other?campaign=c1", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Without the clear, events of earlier rows would be counted too and the size check of 1 would
    // fail from the second row on.
    platform::Journal::Get().Clear();
    Dorvane::FacebookPlatform::DeepLinkCallback(c.link, "");
    std::vector<json::Object> sent = Events("trafficsource");
    // Rows that send nothing leave adset and ad null as well, so the loop has to move on before
    // those are compared.
    if (!c.campaign) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Param(sent[0], "campaign"), c.campaign);
    EXPECT_EQ(Param(sent[0], "adset"), c.adset);
    EXPECT_EQ(Param(sent[0], "ad"), c.ad);
  }
}

// Base for the rule tests: analytics is ready, so firings reach the journal directly, and the
// first open is stored as the present local time, which makes every rule window and day count
// begin at zero.
class ConversionRules : public ServiceWorld {
 protected:
  void SetUp() override {
    ReadyAnalytics();
    Prefs::Shared().SetString(Dorvane::StatusConst::AppFirstOpen,
                              Dorvane::StatusManager::EncodeLocal(Clock::Get().LocalNow().ticks));
  }
  // Reports one paid ad with only format and revenue varying. Tests read the journal straight
  // afterwards without a Run, so the rules have to be judged within this call.
  void Paid(const char* format, double revenue) {
    Dorvane::EventManager::TriggerAdLifecycleEvent(Dorvane::AdLifecycle::RevenuePaid, "unit", "net", format,
                                                   "Revive", "wf", {}, false, revenue, {});
  }
};

TEST_F(ConversionRules, TheDefaultRevenueRulesFireAtTheirThresholdsAndStartAgain) {
  Dorvane::FirebaseRemoteConfig::Initialization();
  Run(0.1);
  // The three ads add up to 0.012. One ad of 0.004 is enough for aeo_troas_0003, so it fires three
  // times. aeo_troas_0005 fires at the second ad with 0.008, starts again from 0 and is left
  // holding the 0.004 of the third.
  for (int i = 0; i < 3; ++i) Paid("INTER", 0.004);
  EXPECT_EQ(Events("aeo_troas_0003").size(), 3u);
  EXPECT_EQ(Events("aeo_troas_0005").size(), 1u);
  EXPECT_FLOAT_EQ(Prefs::Shared().GetFloat("aeo_troas_0005_value"), 0.004f);
  EXPECT_EQ(Events("aeo_troas_iap").size(), 1u);
  EXPECT_EQ(Events("aeo_troas").size(), 1u);
  EXPECT_TRUE(Events("aeo_troas_01").empty());
  EXPECT_EQ(Events("ad_impression").size(), 3u);
  EXPECT_EQ(Dorvane::StatusManager::Interstitials(), 3);
}

TEST_F(ConversionRules, OneUnreadableRuleTextLeavesTheOtherKindsWorking) {
  // The first text is cut short and cannot be parsed, while the other two are whole. Each 0.002 is
  // above the 0.001 of "roas", giving three firings. The count rule goes on firing past its
  // threshold, so an interstitial counted by mistake would raise "two_videos" to 2.
  platform::Ports::Get().remote->SetDefaults(
      {{"ads_tcpa_config", "[{\"event_name\": \"broken\""},
       {"ads_troas_config", "[{\"event_name\":\"roas\",\"thresold_float\":0.001}]"},
       {"count_event_config", "[{\"id\":\"Rewarded\",\"event_name\":\"two_videos\",\"thresold_int\":2}]"}},
      {});
  Run(0.1);
  Paid("REWARDED", 0.002);
  Paid("REWARDED", 0.002);
  Paid("INTER", 0.002);
  EXPECT_EQ(Events("roas").size(), 3u);
  EXPECT_EQ(Events("two_videos").size(), 1u) << "fires at the second paid video, never for interstitials";
  EXPECT_TRUE(Events("broken").empty());
}

TEST_F(ConversionRules, VerboseLinesReadAsWrittenAndErrorsGoToTheErrorChannel) {
  Dorvane::DorvLogger::SetVerboseLogging(true);
  platform::Ports::Get().remote->SetDefaults(
      {{"ads_tcpa_config", "[{\"event_name\":\"cpa\",\"thresold_float\":0.5}]"},
       {"count_event_config", "[{\"id\":"}},
      {});
  Run(0.1);
  std::vector<std::pair<LogLevel, std::string>> lines;
  // The sink is set after Run, so the lines it catches come from the Paid call alone. The parse
  // error expected below is thus logged while an ad is being handled.
  logging::SetSink([&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
  Paid("INTER", 0.25);
  // The sink refers to the local vector, so it has to be removed before the test ends.
  logging::SetSink(nullptr);
  Dorvane::DorvLogger::SetVerboseLogging(false);
  // Gives the level of the first line with this beginning, or an empty optional if there is none,
  // so a missing line fails the comparison just as a wrong level does.
  auto levelOf = [&](std::string_view start) {
    for (const auto& [level, text] : lines)
      if (text.starts_with(start)) return std::optional<LogLevel>(level);
    return std::optional<LogLevel>();
  };
  EXPECT_EQ(levelOf("Debug [DVLog] TriggerTcpaEvent eventConfig name cpa revenue 0.25, thresold 0.5"),
            LogLevel::Info);
  EXPECT_EQ(levelOf("Error [DVLog] Parse event remote config failed. "), LogLevel::Error);
}

// One rule's firings along a run of paid ads, each at its hour since the first
// open: the gate (window, reset period, is_single) and the rule's own counting.
TEST_F(ConversionRules, EachRuleKindFiresByItsGateAndItsCount) {
  struct Ad {
    double hour;
    const char* format;
    double revenue;
    // A running total for the whole row, not the firings of this one ad.
    int firedSoFar;
  };
  struct Case {
    const char* name;
    const char* key;  // the remote value that holds the rule
    const char* rule;
    std::vector<Ad> ads;
  };
  // With a tCPA threshold of 0.05, ads of 0.02 reach 0.06 at the third; the sum is kept, so even a
  // later 0.001 fires. With a 24-hour period, the 0.03 at hour 24 begins a cleared sum and the
  // 0.03 at hour 25 makes it 0.06, which fires; hour 47 is still in that period. A window from 24
  // to 48 includes 24 and excludes 48. tROAS at 0.005 clears itself on firing, so 0.004 fires at
  // every second ad.
  const Case cases[] = {
      {"tCPA fires from its threshold on, every time",
       "ads_tcpa_config",
       R"([{"event_name":"r","thresold_float":0.05}])",
       {{0, "INTER", 0.02, 0},
        {0, "INTER", 0.02, 0},
        {0, "REWARDED", 0.02, 1},
        {0, "INTER", 0.02, 2},
        {1, "BANNER", 0.001, 3}}},
      {"tCPA is_single fires once without a period",
       "ads_tcpa_config",
       R"([{"event_name":"r","thresold_float":0.05,"is_single":true}])",
       {{0, "INTER", 0.06, 1}, {0, "INTER", 0.06, 1}, {100, "INTER", 0.06, 1}}},
      {"tCPA is_single fires once per reset period, whose start clears the sum",
       "ads_tcpa_config",
       R"([{"event_name":"r","thresold_float":0.05,"is_single":true,"event_reset_period":24}])",
       {{1, "INTER", 0.06, 1},
        {23, "INTER", 0.06, 1},
        {24, "INTER", 0.03, 1},
        {25, "INTER", 0.03, 2},
        {47, "INTER", 0.06, 2}}},
      {"tCPA acts only inside its window of hours",
       "ads_tcpa_config",
       R"([{"event_name":"r","thresold_float":0.01,"time_begin":24,"time_end":48}])",
       {{23, "INTER", 0.02, 0}, {24, "INTER", 0.02, 1}, {47.9, "INTER", 0.02, 2}, {48, "INTER", 0.02, 2}}},
      {"a window whose end is not after its begin is no window",
       "ads_tcpa_config",
       R"([{"event_name":"r","thresold_float":0.01,"time_begin":24,"time_end":24}])",
       {{1, "INTER", 0.02, 1}}},
      {"a rule without a name never acts",
       "ads_tcpa_config",
       R"([{"thresold_float":0.0}])",
       {{0, "INTER", 0.02, 0}}},
      {"tROAS starts again from 0 at each firing",
       "ads_troas_config",
       R"([{"event_name":"r","thresold_float":0.005}])",
       {{0, "INTER", 0.004, 0}, {0, "INTER", 0.004, 1}, {0, "INTER", 0.004, 1}, {0, "INTER", 0.004, 2}}},
      {"accrue counts its own kind of paid ad only",
       "count_event_config",
       R"([{"id":"Interstitial","event_name":"r","thresold_int":3}])",
       {{0, "INTER", 0.01, 0},
        {0, "REWARDED", 0.01, 0},
        {0, "INTER", 0.01, 0},
        {0, "BANNER", 0.01, 0},
        {0, "INTER", 0.01, 1},
        {0, "INTER", 0.01, 2}}},
      {"accrue is_single with a period fires once a period",
       "count_event_config",
       R"([{"id":"Rewarded","event_name":"r","thresold_int":1,"is_single":true,"event_reset_period":12}])",
       {{0, "REWARDED", 0.01, 1}, {11, "REWARDED", 0.01, 1}, {12, "REWARDED", 0.01, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs its own first open and empty sums. GoogleTest calls SetUp once per test, so
    // it is called again by hand, after the wipe that would otherwise delete the first open it
    // stores.
    NewProcess(false);
    Prefs::Shared().DeleteAll();
    SetUp();
    platform::Ports::Get().remote->SetDefaults({{c.key, c.rule}}, {});
    Run(0.1);
    // Taken after the boot, a moment later than the stored first open, so an ad at hour 24 falls
    // just past the edge and not before it.
    const double start = Clock::Get().RealTime();
    for (const Ad& ad : c.ads) {
      // Skip takes a distance, so the target moment is turned into one by subtracting the present
      // time. Going from hour 1 to hour 23 skips about 79,200 seconds, and two ads at the same
      // hour skip almost nothing.
      Clock::Get().Skip(start + ad.hour * 3600 - Clock::Get().RealTime());
      Paid(ad.format, ad.revenue);
      EXPECT_EQ(static_cast<int>(Events("r").size()), ad.firedSoFar) << "at hour " << ad.hour;
    }
  }
}

TEST_F(ConversionRules, AccrueFiringsSendTheirKindsDailySignalAndToken) {
  // The two raw strings join into a single JSON array with two rules. Both fire at the first ad of
  // their kind, but only the first carries a token.
  platform::Ports::Get().remote->SetDefaults(
      {{"count_event_config",
        R"([{"id":"Interstitial","event_name":"i","thresold_int":1,"adjust_event_token":"tok1"},)"
        R"({"id":"Rewarded","event_name":"v","thresold_int":1}])"}},
      {});
  Run(0.1);
  // The bridge has to be started before the ads, because tokens raised earlier reach no
  // attribution service.
  Dorvane::AttributionManager::Initialize("apptoken0001", "production", false, "");
  Run(0.1);
  Paid("INTER", 0.01);
  Paid("REWARDED", 0.01);
  EXPECT_EQ(Events("i").size(), 1u);
  EXPECT_EQ(Events("v").size(), 1u);
  int wishlist = 0, cart = 0;
  for (const json::Value& e : platform::Journal::Get().All()) {
    const json::Value* name = e.Find("name");
    // The port is checked first and entries without a name are passed over, so the name is read
    // only where it exists. Each comparison then adds 1 or 0.
    if (*e.Find("port")->AsString() != "social" || !name) continue;
    wishlist += *name->AsString() == "fb_mobile_add_to_wishlist";
    cart += *name->AsString() == "fb_mobile_add_to_cart";
  }
  EXPECT_EQ(wishlist, 1) << "the interstitial rule's daily signal";
  EXPECT_EQ(cart, 1) << "the rewarded rule's";
  EXPECT_EQ(Calls("attribution", "trackEvent"), 1) << "only the rule that names a token raises it";
}

// Before any purchase the full-screen rule opens at the 8th paid full-screen
// ad of one day (days from the first open); a purchase opens it at once.
TEST_F(ConversionRules, TheFullScreenRuleOpensAtTheDaysEighthAdOrAPurchaseAndStaysOpen) {
  struct Step {
    double hour;
    const char* what;  // a format, or "buy"
    int sentSoFar;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // The first run has 7 ads on day one and 1 on day two: 8 in total, but not in one day, so
  // nothing is sent. In the second, the banner leaves the count at 7, the next interstitial opens
  // the rule, and a single ad at hour 30 sends again because it stays open. In the third, the
  // purchase itself sends once and the following interstitial once more, while the banner sends
  // nothing.
  std::vector<Step> sevenThenNextDay, eightInADay, bought;
  // The formats alternate because interstitials and rewarded ads share one count.
  for (int i = 0; i < 7; ++i) sevenThenNextDay.push_back({1, i % 2 ? "INTER" : "REWARDED", 0});
  sevenThenNextDay.push_back({25, "INTER", 0});  // a new day: the count starts again
  sevenThenNextDay.push_back({26, "BANNER", 0});
  for (int i = 0; i < 7; ++i) eightInADay.push_back({2, "INTER", 0});
  eightInADay.push_back({3, "BANNER", 0});  // banners do not count
  eightInADay.push_back({3, "INTER", 1});
  eightInADay.push_back({30, "REWARDED", 2});
  bought = {{0, "INTER", 0}, {0, "buy", 1}, {0, "INTER", 2}, {0, "BANNER", 2}};
  for (const Case& c : {Case{"seven a day", sevenThenNextDay}, Case{"eight in a day", eightInADay},
                        Case{"a purchase", bought}}) {
    SCOPED_TRACE(c.name);
    // Leftover counts or an already opened rule would carry into the next case, so process, Prefs
    // and first open are all renewed before the remote config starts.
    NewProcess(false);
    Prefs::Shared().DeleteAll();
    SetUp();
    Dorvane::FirebaseRemoteConfig::Initialization();
    Run(0.1);
    const double start = Clock::Get().RealTime();
    for (const Step& step : c.steps) {
      Clock::Get().Skip(start + step.hour * 3600 - Clock::Get().RealTime());
      // The conversion to std::string makes this a comparison of text; two const char pointers
      // would be compared by address.
      if (std::string(step.what) == "buy")
        Dorvane::EventManager::TriggerFullscreenIAPEvent(3.99, "USD", true);
      else
        Paid(step.what, 0.001);
      EXPECT_EQ(static_cast<int>(Events("aeo_revenue_fullscreen_iap").size()), step.sentSoFar)
          << step.what << " at hour " << step.hour;
    }
  }
}

}  // namespace
}  // namespace services_test
