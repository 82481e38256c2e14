/*
 * Checks the bridge between the attribution service, the event hub and analytics. A recording
 * service is put into the platform ports before AttributionManager::Initialize, which hands it a
 * configuration and receives an attribution back. That answer has to appear in analytics as one
 * event, while hub events have to reach the service only once it has started. The order of calls
 * therefore matters: the service is installed first, then the manager is initialized, then events
 * are raised.
 */
#include "services/attribution/attribution_manager.h"

#include "services/service_world.h"

namespace services_test {
namespace {

// An attribution service that keeps its configuration and reports the
// attribution it is given, so each field's way into analytics shows.
class CapturingAttribution : public platform::AttributionService {
 public:
  explicit CapturingAttribution(platform::Attribution answer) : m_Answer(std::move(answer)) {}
  // Answers inside the call itself, so the attribution event can be read right after Initialize
  // without running the game loop.
  void Start(const platform::AttributionConfig& config,
             std::function<void(const platform::Attribution&)> onAttribution) override {
    ++starts;
    this->config = config;
    onAttribution(m_Answer);
  }
  // Only the token is kept. The value and the texts that come with it are left unnamed because no
  // test here looks at them.
  void TrackEvent(const std::string& token, std::optional<double>, const std::string&,
                  const std::string&) override {
    tokens.push_back(token);
  }
  void TrackAdRevenue(const std::string&, double revenue, const std::string&, const std::string&,
                      const std::string&, const std::string&) override {
    adRevenue.push_back(revenue);
  }
  void TrackSubscription(const std::string&, const std::string&, const std::string&,
                         const std::string&) override {}

  int starts = 0;
  platform::AttributionConfig config;
  std::vector<std::string> tokens;
  std::vector<double> adRevenue;

 private:
  platform::Attribution m_Answer;
};

class AttributionBridge : public ServiceWorld {
 protected:
  // Hands the service over to the ports and returns a reference for looking into it. The reference
  // is taken before the move, since the unique_ptr is null afterwards, and it is good only while
  // the ports hold this service.
  CapturingAttribution& Use(platform::Attribution answer) {
    auto service = std::make_unique<CapturingAttribution>(std::move(answer));
    CapturingAttribution& ref = *service;
    platform::Ports::Get().attribution = std::move(service);
    return ref;
  }
};

TEST_F(AttributionBridge, TheAttributionGoesToAnalyticsFieldByFieldWithNullForWhatIsMissing) {
  struct Case {
    platform::Attribution given;
    std::vector<std::pair<const char*, const char*>> sent;
  };
  // Fields not named in an initializer stay at their defaults and have to arrive as the text
  // "null". The later rows list only part of the pairs, but the order check below still demands
  // all seven keys.
  const Case cases[] = {
      {{},
       {{"network", "null"},
        {"campaign", "null"},
        {"adgroup", "null"},
        {"creative", "null"},
        {"trackName", "null"},
        {"trackToken", "null"},
        {"fbInstallReferrer", "null"}}},
      {{.network = "Organic", .trackerName = "Organic", .trackerToken = "abc123"},
       {{"network", "Organic"}, {"campaign", "null"}, {"trackName", "Organic"}, {"trackToken", "abc123"}}},
      {{.network = "Ads",
        .campaign = "spring",
        .adgroup = "g1",
        .creative = "c9",
        .socialInstallReferrer = "ref"},
       {{"campaign", "spring"}, {"adgroup", "g1"}, {"creative", "c9"}, {"fbInstallReferrer", "ref"}}},
  };
  for (const Case& c : cases) {
    NewProcess(false);
    ReadyAnalytics();
    Use(c.given);
    Dorvane::AttributionManager::Initialize("apptoken0001", "production", true, "social-1");
    std::vector<json::Object> events = Events("adjust_attribution");
    ASSERT_EQ(events.size(), 1u);
    std::vector<std::string> order;
    // Drops the parameters that analytics adds to its events, so that the attribution's own keys
    // are left in the order they were sent.
    for (const auto& [key, value] : events[0])
      if (key != "levelid" && key != "coin" && key != "network_state" && key != "sdk_version")
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"network", "campaign", "adgroup", "creative", "trackName",
                                               "trackToken", "fbInstallReferrer"}));
    for (const auto& [key, value] : c.sent) EXPECT_EQ(Param(events[0], key), value) << key;
  }
}

TEST_F(AttributionBridge, TheServiceStartsOnceWithTheBuildsSwitchesAndOnlyThenTakesEvents) {
  ReadyAnalytics();
  CapturingAttribution& service = Use({});
  // Before the start the hub's events reach no service.
  Dorvane::DorvEventHandler::AdTrackEvent("unit", 0.01, "net", "Revive");
  // An empty token has to leave the manager unstarted and without an instance, so that the proper
  // call below can still start it.
  Dorvane::AttributionManager::Initialize("", "production", false, "");
  EXPECT_EQ(service.starts, 0) << "no token, no start";
  EXPECT_FALSE(Dorvane::AttributionManager::AdjustInstance);
  Dorvane::DorvEventHandler::TrackEvent("t0");
  Dorvane::AttributionManager::Initialize("apptoken0001", "production", true, "");
  // Every argument differs from the first call, so the configuration checks below would show it if
  // this second start had replaced anything.
  Dorvane::AttributionManager::Initialize("apptoken0002", "sandbox", false, "x");
  EXPECT_EQ(service.starts, 1) << "a second start does nothing";
  ASSERT_TRUE(Dorvane::AttributionManager::AdjustInstance);
  const Node& holder = Dorvane::AttributionManager::AdjustInstance->GetNode();
  EXPECT_EQ(holder.Name(), "AttributionService");
  EXPECT_TRUE(holder.Persistent()) << "it outlives scene changes";
  const platform::AttributionConfig& c = service.config;
  EXPECT_EQ(c.appToken, "apptoken0001");
  EXPECT_EQ(c.environment, "production");
  EXPECT_TRUE(c.allowSuppressLogLevel);
  EXPECT_TRUE(c.verboseLog);
  EXPECT_EQ(c.urlStrategy, "india");
  EXPECT_TRUE(c.sendInBackground);
  EXPECT_FALSE(c.eventBuffering);
  EXPECT_TRUE(c.openDeferredDeeplink);
  EXPECT_EQ(c.socialAppId, "");
  // The token "t0" and the revenue of 0.01 were raised before the start. Empty lists show that
  // they were dropped and not held back for later delivery.
  EXPECT_TRUE(service.tokens.empty());
  EXPECT_TRUE(service.adRevenue.empty());
  Dorvane::DorvEventHandler::TrackEvent("t1");
  Dorvane::DorvEventHandler::AdTrackEvent("unit", 0.02, "net", "Revive");
  EXPECT_EQ(service.tokens, std::vector<std::string>{"t1"});
  // The comparison is exact, so the revenue has to travel as a double; 0.02 narrowed to a float on
  // the way would no longer be equal.
  EXPECT_EQ(service.adRevenue, std::vector<double>{0.02});
}

}  // namespace
}  // namespace services_test
