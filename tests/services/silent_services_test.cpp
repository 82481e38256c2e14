/*
 * Boots the services together twice, once with the outside ports silent and once with them
 * failing, then asks what the game would ask. Each pass starts from a new process and an empty
 * save, so the first cannot help the second. The checks cover both the callbacks that must come
 * and those that must stay away.
 */
#include "services/ads/ad_manager.h"
#include "services/remoteconfig/firebase_remote_config.h"
#include "services/service_world.h"

namespace services_test {
namespace {

class SilentServices : public ServiceWorld {};

// The service calls of a boot, with every outside service silent or failing:
// nothing throws, nothing is logged as an error, and the game's questions
// still get answers it can live with.
TEST_F(SilentServices, EveryServiceSilentOrFailingStillAnswersTheGame) {
  for (const char* how : {"silent", "fail"}) {
    NewProcess(false);
    Prefs::Shared().DeleteAll();
    // This must follow NewProcess, which resets all outcomes.
    for (const char* port : {"analytics", "social", "attribution", "remote", "store", "consent", "mediation",
                             "interstitial", "bidder", "market"})
      platform::Outcomes::Get().Set(port, how);
    // The checks compare against these starting counts, so errors logged earlier in the test
    // program don't matter.
    const int64_t errors = logging::GetCounters().errors, exceptions = logging::GetCounters().exceptions;
    int failed = 0, privacy = 0, consent = 0;
    Dorvane::AnalyticsManager::Initialize({}, [&] { ++failed; });
    Dorvane::AttributionManager::Initialize("apptoken0001", "production", false, "");
    Dorvane::PrivacyManager::InitializePrivacyAndATTFlow([&] { ++privacy; });
    Dorvane::FirebaseRemoteConfig::Initialization();
    Dorvane::PurchaseManager::Initialize(PurchaseConfig({{"coins_1", 0}}));
    Dorvane::PrivacyManager::InitializeGoogleUMPFlow([&](bool) { ++consent; });
    Dorvane::AdManager::Initialize(
        {.interstitialAdUnitId = "i", .rewardedAdUnitId = "r", .bannerAdUnitId = "b"});
    // 7200 steps, long enough for delayed calls of up to two minutes to run.
    Run(120);
    // The privacy flow has to complete even without an answer, or a boot waiting on it would hang;
    // the consent callback stays away in both passes.
    EXPECT_EQ(privacy, 1) << how;
    EXPECT_EQ(consent, 0) << how;
    // Only a reported failure reaches this callback; silence is not turned into one.
    EXPECT_EQ(failed, std::string(how) == "fail" ? 1 : 0);
    EXPECT_EQ(Dorvane::FirebaseRemoteConfig::GetLongValue("rewarded_ad_cs_config"), 3);
    std::vector<bool> answers;
    EXPECT_FALSE(Dorvane::AdManager::ShowRewardedAd("Life", [&](bool e) { answers.push_back(e); }));
    EXPECT_FALSE(Dorvane::AdManager::ShowInterstitial("PanelSuccess"));
    Dorvane::AdManager::ShowBanner();
    Dorvane::PurchaseManager::InitiatePurchase("coins_1", "Shop");
    // With no price from the store, the text is made from the fallback amount passed in.
    EXPECT_EQ(Dorvane::PurchaseManager::GetLocalizedPriceString("coins_1", 0.99), "0.99");
    // Gives a late reward callback time to show up before the list is checked for being empty.
    Run(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(logging::GetCounters().errors, errors) << how;
    EXPECT_EQ(logging::GetCounters().exceptions, exceptions) << how;
  }
}

}  // namespace
}  // namespace services_test
