#include "services/ads/ad_manager.h"

#include <algorithm>

#include "engine/core/log.h"

#include "platform/standins/consent_standin.h"
#include "services/ads/dorvane_max_ads_impl.h"
#include "services/remoteconfig/firebase_remote_config.h"
#include "services/service_world.h"

namespace services_test {
namespace {

// A started ad layer over the stand-ins, with the boot's floors.
class RewardedShows : public ServiceWorld {
 protected:
  void Start(int variant) {
    // The script offers a price for whatever floor is asked, rising with it: 0.002 at a floor of
    // 0, 0.0086 at a floor of 6.
    platform::AdMarket::Get().SetScript(
        [](const std::string&, double floor) { return std::optional(floor * 0.0011 + 0.002); });
    ReadyAnalytics();
    // The floors and the variant are remote values, so they are in place before Initialize builds
    // the ad layer on them.
    platform::Ports::Get().remote->SetDefaults(
        {{"ads_config_info", FloorTable()}, {"rewarded_ad_cs_config", int64_t{variant}}}, {});
    Dorvane::AdManager::Initialize(
        {.interstitialAdUnitId = "base-i", .rewardedAdUnitId = "base-r", .bannerAdUnitId = "banner"});
    Run(2);
    // A failed ASSERT in a helper leaves only the helper. The test body would still go on after
    // it.
    ASSERT_TRUE(Dorvane::AdManager::IsInitialized());
  }
  // Shows with a handler that counts its answers; gives what the show returned.
  bool Show(std::vector<bool>& answers) {
    // The handler keeps a reference to the caller's vector, so the vector must live until the show
    // has been answered. The tests run the scene long enough for that before it goes out of scope.
    return Dorvane::AdManager::ShowRewardedAd("Revive",
                                              [&answers](bool earned) { answers.push_back(earned); });
  }
};

TEST_F(RewardedShows, BeforeTheAdLayerStartsAShowIsRefusedWithoutCallingTheHandler) {
  ReadyAnalytics();
  // Initialize has not been called here. The show is refused through its return value and the
  // reports, which still carry the placement, while the handler stays silent.
  std::vector<bool> answers;
  EXPECT_FALSE(Show(answers));
  // Gives a late answer a second to turn up before the list is checked for being empty.
  Run(1);
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(Events("ad_result").size(), 1u);
  EXPECT_EQ(Param(Events("ad_result")[0], "ad_result"), "NotInitialize");
  EXPECT_EQ(Param(Events("ad_show")[0], "ad_placement"), "Revive");
}

// Each case answers the game's handler exactly once, with the reward only
// when the ad was watched to its end.
TEST_F(RewardedShows, EveryWayAVideoEndsAnswersOnceAndOnlyAFullWatchEarns) {
  struct Case {
    int variant;
    const char* outcome;
    bool earned;
  };
  const Case cases[] = {{3, "earn", true}, {3, "close", false}, {3, "fail", false}, {3, "nofill", false},
                        {5, "earn", true}, {5, "close", false}, {5, "fail", false}, {5, "nofill", false}};
  for (const Case& c : cases) {
    NewProcess(false);
    Prefs::Shared().DeleteAll();
    // A no-fill has to be set before Start, whose run already loads ads. The other outcomes decide
    // how a show ends, so they are set after it, once the loads have had their time.
    if (std::string(c.outcome) == "nofill") platform::Outcomes::Get().Set("ad", "nofill");
    Start(c.variant);
    if (std::string(c.outcome) != "nofill") platform::Outcomes::Get().Set("ad", c.outcome);
    std::vector<bool> answers;
    // The return value is left unchecked on purpose: the rule under test is about the handler,
    // which must be answered even when nothing was filled.
    Show(answers);
    Run(10);
    // Stops here on a missing answer, since the next check reads the first element.
    ASSERT_EQ(answers.size(), 1u) << c.variant << " " << c.outcome;
    EXPECT_EQ(answers[0], c.earned) << c.variant << " " << c.outcome;
    EXPECT_FALSE(Dorvane::AdManager::IsRewardedShowOn());
  }
}

TEST_F(RewardedShows, ASecondTapWhileTheAdIsOnIsRefusedAndTheFirstEarnsOnce) {
  for (int variant : {3, 5}) {
    NewProcess(false);
    Prefs::Shared().DeleteAll();
    Start(variant);
    platform::Outcomes::Get().Set("ad", "earn");
    std::vector<bool> first, second;
    // Two refusals are tried, one in the same frame as the accepted show and one a second later.
    // Both return false and leave their handler uncalled.
    EXPECT_TRUE(Show(first));
    EXPECT_FALSE(Show(second));
    Run(1);
    EXPECT_FALSE(Show(second));  // still on screen
    Run(10);
    EXPECT_EQ(first, std::vector<bool>{true}) << variant;
    EXPECT_TRUE(second.empty()) << variant;
    // Each refused tap is reported as a show that could not be displayed,
    // never as a no-fill.
    int refused = 0, noFill = 0;
    for (const json::Object& e : Events("ad_result")) {
      // The start also configures an interstitial and a banner unit, and results of all formats
      // share one event name, so only the rewarded ones are counted.
      if (Param(e, "ad_format") != "REWARDED") continue;
      noFill += Param(e, "ad_result") == "NoAd";
      if (Param(e, "ad_result") == "Failed") {
        EXPECT_EQ(Param(e, "ad_placement"), "Revive");
        ++refused;
      }
    }
    EXPECT_EQ(refused, 2) << variant;
    EXPECT_EQ(noFill, 0) << variant;
    // The slot is free again once the first show is answered.
    EXPECT_TRUE(Show(second)) << variant;
    Run(10);
    // This list was empty until the last show, so its one answer belongs to that show. It also
    // proves that neither refused handler was called late.
    EXPECT_EQ(second, std::vector<bool>{true}) << variant;
  }
}

TEST_F(RewardedShows, TheAdScreenHoldsGameTimeAndPausesTheAppUntilItCloses) {
  Start(3);
  platform::Outcomes::Get().Set("ad", "earn");
  std::vector<bool> answers;
  Show(answers);
  // A few frames are enough for the ad screen to come up and pause the app.
  Run(0.05);
  EXPECT_TRUE(Scene::Get().AppPaused());
  // Sampled while the app is already paused. The scene is then stepped for two more seconds, and
  // the game clock must not move at all, hence the exact comparison.
  const double game = Clock::Get().GameTime();
  Run(2);
  EXPECT_DOUBLE_EQ(Clock::Get().GameTime(), game);
  Run(8);
  EXPECT_FALSE(Scene::Get().AppPaused());
  EXPECT_GT(Clock::Get().GameTime(), game);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardedShows, RemovedAdsBlockInterstitialsButNeverRewardedVideos) {
  // Set before Start, so that the ad layer already knows it when it would build the interstitial,
  // which then stays null.
  Dorvane::AdManager::SetRemoveAdsState(true);
  Start(3);
  // The cast is unchecked: it holds only while the facade's backend is this implementation, and
  // there is one to ask for only after Start.
  auto* backend = static_cast<Dorvane::DorvaneMaxAdsImpl*>(Dorvane::AdManager::Backend());
  EXPECT_EQ(backend->Interstitial(), nullptr);
  EXPECT_FALSE(Dorvane::AdManager::ShowInterstitial("PanelSuccess"));
  EXPECT_EQ(Param(Events("ad_result").back(), "ad_result"), "RemovedAd");
  platform::Outcomes::Get().Set("ad", "earn");
  std::vector<bool> answers;
  EXPECT_TRUE(Show(answers));
  Run(10);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

// The app-open unit of a build that configures one, and of one that does not.
class AppOpen : public ServiceWorld {
 protected:
  void Start(
      const std::string& unit, std::function<std::optional<double>()> fill = [] { return 0.01; }) {
    // The fill function is copied into the script, but whatever it captures by reference must
    // outlive the loads, as the failure counter of the back-off test does.
    platform::AdMarket::Get().SetScript([fill](const std::string&, double) { return fill(); });
    ReadyAnalytics();
    Dorvane::AdManager::Initialize({.appOpenAdUnitId = unit});
    Run(1);
    ASSERT_TRUE(Dorvane::AdManager::IsInitialized());
  }
  // The request reports of the app-open unit, as "event request_type".
  std::vector<std::string> Requests() const {
    // The list is grouped by event name, not by time: first all requests, then all fills, then all
    // failures. One filled load therefore reads "ad_request 2-0", "ad_filled 2-0".
    std::vector<std::string> out;
    for (const char* name : {"ad_request", "ad_filled", "ad_request_failed"})
      for (const json::Object& e : Events(name))
        if (Param(e, "ad_format") == "APPOPEN")
          out.push_back(std::string(name) + " " + Param(e, "request_type"));
    return out;
  }
};

TEST_F(AppOpen, WithoutAUnitNothingIsBuiltAndAShowSaysNothing) {
  // An empty unit id means the format is absent, so a show leaves no event at all. Removed ads
  // differ: there the refused show is reported with a RemovedAd result.
  Start("");
  EXPECT_FALSE(Dorvane::AdManager::IsAppOpenAdReady());
  EXPECT_FALSE(Dorvane::AdManager::ShowAppOpenAd("Resume"));
  EXPECT_TRUE(Events("ad_show").empty());
  EXPECT_TRUE(Events("ad_result").empty());
  EXPECT_TRUE(Requests().empty());
}

TEST_F(AppOpen, AShownAdIsReportedAndLoadedAgainAndAShowWhileLoadingFindsNothing) {
  Start("open-1");
  EXPECT_EQ(Requests(), (std::vector<std::string>{"ad_request 2-0", "ad_filled 2-0"}));
  EXPECT_EQ(Param(Events("ad_request")[0], "request_config"), "open-1");
  ASSERT_TRUE(Dorvane::AdManager::IsAppOpenAdReady());
  platform::Outcomes::Get().Set("ad", "close");
  EXPECT_TRUE(Dorvane::AdManager::ShowAppOpenAd("Resume"));
  ASSERT_EQ(Events("ad_show").size(), 1u);
  EXPECT_EQ(Param(Events("ad_show")[0], "ad_unit_id"), "open-1");
  EXPECT_EQ(Param(Events("ad_show")[0], "ad_placement"), "Resume");
  // Steps at most 900 frames and stops on the very frame the result appears. Running on would let
  // the reload finish, and the second show below would then find an ad instead of nothing. At this
  // point the reports are two requests and one fill.
  for (int frame = 0; frame < 60 * 15 && Events("ad_result").empty(); ++frame) m_Scene->Step();
  ASSERT_EQ(Events("ad_result").size(), 1u);
  EXPECT_EQ(Param(Events("ad_result")[0], "ad_result"), "Success");
  EXPECT_EQ(Events("ad_impression").size(), 1u) << "app-open revenue is reported whatever the network";
  // Hidden: it loads again; a show before the load has answered finds nothing.
  EXPECT_EQ(Requests().size(), 3u);
  EXPECT_FALSE(Dorvane::AdManager::ShowAppOpenAd("Resume"));
  ASSERT_EQ(Events("ad_result").size(), 2u);
  EXPECT_EQ(Param(Events("ad_result")[1], "ad_result"), "NoAd");
}

TEST_F(AppOpen, FailedLoadsBackOffUpToAMinuteAndASuccessStartsTheSequenceAgain) {
  int failuresLeft = 7;
  Start("open-1", [&failuresLeft]() -> std::optional<double> {
    // The count is compared before it drops, so seven calls fail, at 7 down to 1, and the eighth
    // sees 0 and fills.
    if (failuresLeft-- > 0) return std::nullopt;
    return 0.01;
  });
  std::vector<double> requests;
  // The journal is read and cleared once a second, so each load is noted once, under its own
  // recorded time. The first pass picks up the load made during Start. The seven waits add up to
  // 190 s, which fits in the 260.
  for (int second = 0; second < 260; ++second) {
    for (const json::Value& e : platform::Journal::Get().All())
      if (*e.Find("port")->AsString() == "mediation" && *e.Find("call")->AsString() == "load")
        requests.push_back(*e.Find("time")->AsDouble());
    platform::Journal::Get().Clear();
    Run(1);
  }
  ASSERT_GE(requests.size(), 8u);
  std::vector<int> gaps;
  // Eight requests give seven gaps. Rounding to whole seconds takes out the few frames a retry may
  // be late.
  for (size_t i = 1; i < 8; ++i) gaps.push_back(static_cast<int>(std::lround(requests[i] - requests[i - 1])));
  EXPECT_EQ(gaps, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
  EXPECT_EQ(Dorvane::AdManager::IsAppOpenAdReady(), true) << "the eighth load filled";
}

TEST_F(AppOpen, RemovedAdsBuildNoUnitAndRefuseTheShow) {
  Dorvane::AdManager::SetRemoveAdsState(true);
  Start("open-1");
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(Dorvane::AdManager::ShowAppOpenAd("Resume"));
  ASSERT_EQ(Events("ad_result").size(), 1u);
  EXPECT_EQ(Param(Events("ad_result")[0], "ad_result"), "RemovedAd");
}

// The banner's start: the partner's bid first when both of its ids are set
// and it has started, the banner made in every case but a switched-off one.
class BannerStart : public ServiceWorld {
 protected:
  // The banner path's calls, in order, as "port call [name]".
  std::vector<std::string> BannerCalls() const {
    std::vector<std::string> out;
    for (const json::Value& e : platform::Journal::Get().All()) {
      const std::string& port = *e.Find("port")->AsString();
      const std::string& call = *e.Find("call")->AsString();
      // Not each journal entry has parameters or a key among them. Without one the text is just
      // port and call, as in "mediation createBanner". Port and call themselves are read
      // unconditionally and must be strings.
      const json::Value* params = e.Find("params");
      const json::Value* key = params && params->IsObject() ? params->Find("key") : nullptr;
      // Keeps only the calls of the banner path, so that loads and other mediation calls can't
      // disturb the comparison of the order.
      if ((port == "interstitial" && call == "setBannerSlotId") || (port == "bidder" && call == "bid") ||
          (port == "mediation" && (call == "bannerLocalExtra" || call == "createBanner")))
        out.push_back(port + " " + call + (key ? " " + *key->AsString() : ""));
    }
    return out;
  }
};

TEST_F(BannerStart, ThePartnersBidComesFirstWhenItCanAndTheBannerIsMadeAnyway) {
  const std::vector<std::string> madeAlone = {"mediation createBanner"};
  struct Case {
    const char* name;
    std::string appId, slotId;
    const char* bidder;  // the partner's outcome
    bool bannerOn;
    std::vector<std::string> calls;
  };
  // The two bid cases differ only in the key handed to the mediation, a response or an error.
  // Where no bid can be made the slot id isn't set either, and when the banner is switched off not
  // even the bid is asked for.
  const Case cases[] = {
      {"a bid",
       "app-1",
       "slot-1",
       "ok",
       true,
       {"interstitial setBannerSlotId", "bidder bid", "mediation bannerLocalExtra amazon_ad_response",
        "mediation createBanner"}},
      {"no bid",
       "app-1",
       "slot-1",
       "fail",
       true,
       {"interstitial setBannerSlotId", "bidder bid", "mediation bannerLocalExtra amazon_ad_error",
        "mediation createBanner"}},
      {"the partner never started", "app-1", "slot-1", "silent", true, madeAlone},
      {"no slot id", "app-1", "", "ok", true, madeAlone},
      {"no partner", "", "slot-1", "ok", true, madeAlone},
      {"the banner switched off", "app-1", "slot-1", "ok", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewProcess(false);
    Prefs::Shared().DeleteAll();
    ReadyAnalytics();
    // Only an outcome other than "ok" is set; the "ok" cases run on what a new process starts
    // with.
    if (std::string(c.bidder) != "ok") platform::Outcomes::Get().Set("bidder", c.bidder);
    platform::Ports::Get().remote->SetDefaults({{"banner_enable", c.bannerOn}}, {});
    Run(0.1);
    Dorvane::AdManager::Initialize(
        {.bannerAdUnitId = "banner", .amazonAppId = c.appId, .amazonBannerId = c.slotId});
    Run(1);
    EXPECT_EQ(BannerCalls(), c.calls);
  }
}

TEST_F(BannerStart, BannerRevenueIsReportedButForOneNetworkAndAFailureNamesItsError) {
  struct Case {
    const char* network;
    bool fills;
    size_t impressions;
  };
  // The middle case fills and still expects no impression, so it is the network's name that holds
  // the report back. The last case has the first one's network but no fill.
  for (Case c : {Case{"LocalNetA", true, 1}, Case{"TrevlinAds", true, 0}, Case{"LocalNetA", false, 0}}) {
    SCOPED_TRACE(c.network);
    NewProcess(false);
    Prefs::Shared().DeleteAll();
    // The failure line looked for below is a debug line of this logger. The setting is switched
    // back after the run, as are the sink and the fixed network.
    Dorvane::DorvLogger::SetVerboseLogging(true);
    platform::AdMarket::Get().fixedNetwork = c.network;
    platform::AdMarket::Get().SetScript(
        [&c](const std::string&, double) { return c.fills ? std::optional(0.002) : std::nullopt; });
    ReadyAnalytics();
    std::vector<std::string> lines;
    // The sink appends to a list that lives for one case only, so it is taken off before the case
    // ends.
    logging::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    Dorvane::AdManager::Initialize({.bannerAdUnitId = "banner"});
    // Shown as soon as it exists, so that its first load is an impression.
    for (int frame = 0; frame < 60 && !Calls("mediation", "createBanner"); ++frame) m_Scene->Step();
    Dorvane::AdManager::ShowBanner();
    Run(1);
    logging::SetSink(nullptr);
    Dorvane::DorvLogger::SetVerboseLogging(false);
    platform::AdMarket::Get().fixedNetwork.clear();
    EXPECT_EQ(Events("ad_impression").size(), c.impressions);
    bool namedFailure =
        std::find(lines.begin(), lines.end(),
                  "Debug [DVLog] DorvAds OnBannerAdLoadFailedEvent : NoFill - No Fill") != lines.end();
    // The exact line must be there when the load failed and must be missing when it filled.
    EXPECT_EQ(namedFailure, !c.fills);
  }
}

}  // namespace
}  // namespace services_test
