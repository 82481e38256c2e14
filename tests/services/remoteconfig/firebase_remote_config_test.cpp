/*
 * Checks which source a remote value is read from: the service's built-in defaults, the defaults
 * the game adds through an event, or fetched data. Each test registers the game's defaults, starts
 * the service and runs the scene so that the fetch can finish before it reads. The last test
 * carries the saved state into a second process, where the ads start without those defaults being
 * registered again.
 */
#include "services/remoteconfig/firebase_remote_config.h"

#include "platform/standins/remote_values_standin.h"
#include "services/ads/dorvane_max_ads_impl.h"
#include "services/service_world.h"

namespace services_test {
namespace {

class RemoteValues : public ServiceWorld {
 protected:
  // Only subscribes; the values are appended when the event is raised, so call this before
  // Initialization.
  void GameDefaults() {
    Dorvane::DorvEventHandler::OnDefaultRemoteConfigEvent.Add([](ServiceParams& p) {
      p.emplace_back("ads_config_info", FloorTable());
      p.emplace_back("lumbrel_streak_level", int64_t{30});
    });
  }
};

TEST_F(RemoteValues, WithoutRemoteDataEveryReaderAnswersItsDefault) {
  GameDefaults();
  int done = 0;
  // The outcome has to be set before Initialization starts the fetch, and after NewProcess, which
  // resets outcomes.
  platform::Outcomes::Get().Set("remote", "fail");
  Dorvane::FirebaseRemoteConfig::Initialization({}, [&] { ++done; });
  Run(0.2);
  EXPECT_EQ(done, 1) << "the completion comes also when the fetch fails";
  EXPECT_TRUE(Dorvane::FirebaseRemoteConfig::IsBannerEnabled());
  // This key and the next are not in GameDefaults, so 3 and 8 are the service's own defaults,
  // while the 30 below comes from the game's handler.
  EXPECT_EQ(Dorvane::FirebaseRemoteConfig::RewardedAdCsConfig(), 3);
  EXPECT_EQ(Dorvane::FirebaseRemoteConfig::FullscreenIAP(), 8);
  EXPECT_EQ(Dorvane::FirebaseRemoteConfig::TopAdConfig(), FloorTable());
  EXPECT_EQ(Dorvane::FirebaseRemoteConfig::GetLongValue("lumbrel_streak_level"), 30);
  std::string rules = Dorvane::FirebaseRemoteConfig::tROAS();
  EXPECT_EQ(json::Value::Parse(rules)->AsArray()->size(), 11u);
  EXPECT_NE(rules.find("\"aeo_troas_iap\""), std::string::npos);
}

TEST_F(RemoteValues, AnEditedRemoteFileWinsAfterTheFetchAndTheDriverCanSetAValue) {
  GameDefaults();
  // The file must be in place before the fetch reads it.
  platform::StandInFiles::Write(platform::RemoteValuesStandIn::kRemoteFile,
                                json::Object{{"lumbrel_player_have_fail_group", 2}});
  Dorvane::FirebaseRemoteConfig::Initialization();
  Run(0.2);
  EXPECT_EQ(Dorvane::FirebaseRemoteConfig::GetLongValue("lumbrel_player_have_fail_group"), 2);
  static_cast<platform::RemoteValuesStandIn&>(*platform::Ports::Get().remote)
      .SetRemote("rewarded_ad_cs_config", json::Value(5));
  EXPECT_EQ(Dorvane::FirebaseRemoteConfig::RewardedAdCsConfig(), 5);
}

// On a later start the consent can pass before the defaults are registered
// again; the ads then still see the floors of the last run.
TEST_F(RemoteValues, AdsStartedBeforeThisRunsDefaultsStillReadTheFloors) {
  GameDefaults();
  Dorvane::FirebaseRemoteConfig::Initialization();
  Run(0.2);
  // NewProcess also resets the event handlers, so GameDefaults is no longer subscribed from here
  // on.
  NewProcess(/*keepFiles=*/true);
  ReadyAnalytics();
  Dorvane::AdManager::Initialize({.interstitialAdUnitId = "base-i", .rewardedAdUnitId = "base-r"});
  Run(0.1);
  auto* backend = static_cast<Dorvane::DorvaneMaxAdsImpl*>(Dorvane::AdManager::Backend());
  // 15 interstitial floors + 15 rewarded floors + the two base units = 32.
  EXPECT_EQ(backend->AdUnitList().size(), 32u);
}

}  // namespace
}  // namespace services_test
