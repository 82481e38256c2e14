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
  for (const json::Value& e : platform::Journal::Get().All())
    if (*e.Find("port")->AsString() == "analytics" && e.Find("name"))
      order.push_back(*e.Find("name")->AsString());
  EXPECT_EQ(order, (std::vector<std::string>{"LoadStep", "Typed", "Nothing"}));
  json::Object typed = Events("Typed")[0];
  ASSERT_EQ(typed.size(), 8u);
  EXPECT_EQ(typed[0], (json::Member{"levelid", int64_t{7}}));
  EXPECT_EQ(typed[1], (json::Member{"coin", int64_t{120}}));
  EXPECT_EQ(typed[2], (json::Member{"i", int64_t{3}}));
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
    platform::Journal::Get().Clear();
    Dorvane::FacebookPlatform::DeepLinkCallback(c.link, "");
    std::vector<json::Object> sent = Events("trafficsource");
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

class ConversionRules : public ServiceWorld {
 protected:
  void SetUp() override {
    ReadyAnalytics();
    Prefs::Shared().SetString(Dorvane::StatusConst::AppFirstOpen,
                              Dorvane::StatusManager::EncodeLocal(Clock::Get().LocalNow().ticks));
  }
  void Paid(const char* format, double revenue) {
    Dorvane::EventManager::TriggerAdLifecycleEvent(Dorvane::AdLifecycle::RevenuePaid, "unit", "net", format,
                                                   "Revive", "wf", {}, false, revenue, {});
  }
};

TEST_F(ConversionRules, TheDefaultRevenueRulesFireAtTheirThresholdsAndStartAgain) {
  Dorvane::FirebaseRemoteConfig::Initialization();
  Run(0.1);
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
  logging::SetSink([&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
  Paid("INTER", 0.25);
  logging::SetSink(nullptr);
  Dorvane::DorvLogger::SetVerboseLogging(false);
  auto levelOf = [&](std::string_view start) {
    for (const auto& [level, text] : lines)
      if (text.starts_with(start)) return std::optional<LogLevel>(level);
    return std::optional<LogLevel>();
  };
  EXPECT_EQ(levelOf("Debug [DVLog] TriggerTcpaEvent eventConfig name cpa revenue 0.25, thresold 0.5"),
            LogLevel::Info);
  EXPECT_EQ(levelOf("Error [DVLog] Parse event remote config failed. "), LogLevel::Error);
}

}  // namespace
}  // namespace services_test
