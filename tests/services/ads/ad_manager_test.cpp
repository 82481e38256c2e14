#include "services/ads/ad_manager.h"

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
    platform::AdMarket::Get().SetScript(
        [](const std::string&, double floor) { return std::optional(floor * 0.0011 + 0.002); });
    ReadyAnalytics();
    platform::Ports::Get().remote->SetDefaults(
        {{"ads_config_info", FloorTable()}, {"rewarded_ad_cs_config", int64_t{variant}}}, {});
    Dorvane::AdManager::Initialize(
        {.interstitialAdUnitId = "base-i", .rewardedAdUnitId = "base-r", .bannerAdUnitId = "banner"});
    Run(2);
    ASSERT_TRUE(Dorvane::AdManager::IsInitialized());
  }
  // Shows with a handler that counts its answers; gives what the show returned.
  bool Show(std::vector<bool>& answers) {
    return Dorvane::AdManager::ShowRewardedAd("Revive",
                                              [&answers](bool earned) { answers.push_back(earned); });
  }
};

TEST_F(RewardedShows, BeforeTheAdLayerStartsAShowIsRefusedWithoutCallingTheHandler) {
  ReadyAnalytics();
  std::vector<bool> answers;
  EXPECT_FALSE(Show(answers));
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
    if (std::string(c.outcome) == "nofill") platform::Outcomes::Get().Set("ad", "nofill");
    Start(c.variant);
    if (std::string(c.outcome) != "nofill") platform::Outcomes::Get().Set("ad", c.outcome);
    std::vector<bool> answers;
    Show(answers);
    Run(10);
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
    EXPECT_TRUE(Show(first));
    EXPECT_FALSE(Show(second));
    Run(1);
    EXPECT_FALSE(Show(second));  // still on screen
    Run(10);
    EXPECT_EQ(first, std::vector<bool>{true}) << variant;
    EXPECT_TRUE(second.empty()) << variant;
    // Each refused tap is reported as a show that found nothing to show.
    int refused = 0;
    for (const json::Object& e : Events("ad_result"))
      if (Param(e, "ad_result") == "NoAd" && Param(e, "ad_format") == "REWARDED") {
        EXPECT_EQ(Param(e, "ad_placement"), "Revive");
        ++refused;
      }
    EXPECT_EQ(refused, 2) << variant;
    // The slot is free again once the first show is answered.
    EXPECT_TRUE(Show(second)) << variant;
    Run(10);
    EXPECT_EQ(second, std::vector<bool>{true}) << variant;
  }
}

TEST_F(RewardedShows, TheAdScreenHoldsGameTimeAndPausesTheAppUntilItCloses) {
  Start(3);
  platform::Outcomes::Get().Set("ad", "earn");
  std::vector<bool> answers;
  Show(answers);
  Run(0.05);
  EXPECT_TRUE(Scene::Get().AppPaused());
  const double game = Clock::Get().GameTime();
  Run(2);
  EXPECT_DOUBLE_EQ(Clock::Get().GameTime(), game);
  Run(8);
  EXPECT_FALSE(Scene::Get().AppPaused());
  EXPECT_GT(Clock::Get().GameTime(), game);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardedShows, RemovedAdsBlockInterstitialsButNeverRewardedVideos) {
  Dorvane::AdManager::SetRemoveAdsState(true);
  Start(3);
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

}  // namespace
}  // namespace services_test
