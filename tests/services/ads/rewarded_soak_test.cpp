/*
 * Plays seeded random taps, outcomes and waits against the ad facade, then checks the number of
 * answers per show, the loads made and the cache size. Each run starts from a new process, with
 * one seed for both the market and the dice, and ends with a quiet stretch in which open shows can
 * finish before anything is counted.
 */
#include "engine/core/random.h"
#include "services/ads/ad_manager.h"
#include "services/ads/dorvane_max_ads_impl.h"
#include "services/service_world.h"

namespace services_test {
namespace {

class RewardedSoak : public ServiceWorld {};

// Random fills, failures, outcomes and delays over both rewarded variants:
// every show the facade accepts is answered exactly once, a refused one at
// most once, and the waterfall's requests stay bounded.
TEST_F(RewardedSoak, EveryAcceptedShowIsAnsweredOnceAndRequestsStayBounded) {
  constexpr int kSteps = 1500;
  constexpr const char* kOutcomes[] = {"earn", "close", "fail", "nofill"};
  for (int variant : {3, 5}) {
    for (uint64_t seed : {11u, 12u}) {
      NewProcess(false);
      Prefs::Shared().DeleteAll();
      platform::AdMarket::Get().Seed(seed);
      platform::AdMarket::Get().fixedLoadSeconds = -1;
      Random dice(seed);
      ReadyAnalytics();
      platform::Ports::Get().remote->SetDefaults(
          {{"ads_config_info", FloorTable()}, {"rewarded_ad_cs_config", int64_t{variant}}}, {});
      Dorvane::AdManager::Initialize({.rewardedAdUnitId = "base-r"});
      std::vector<int> answers;  // per show
      std::vector<bool> accepted;
      double simulated = 0;
      for (int step = 0; step < kSteps; ++step) {
        // Drawn anew at each step, even while an ad may be loading or showing. The index must stay
        // below 4, so Range has to leave out its upper bound.
        platform::Outcomes::Get().Set("ad", kOutcomes[dice.Range(0, 4)]);
        if (dice.Range(0, 3) == 0) {
          // The slot is added before the show, so it exists even if the handler is called at once.
          // The handler keeps the index, not a reference to the element, because later shows can
          // make the vector move its storage.
          const size_t index = answers.size();
          answers.push_back(0);
          accepted.push_back(
              Dorvane::AdManager::ShowRewardedAd("Life", [&answers, index](bool) { ++answers[index]; }));
        }
        const double wait = dice.Range(0.f, 4.f);
        Run(wait);
        simulated += wait;
      }
      // No more shows are asked for, and 20 s let the last accepted one reach its answer.
      platform::Outcomes::Get().Set("ad", "earn");
      Run(20);
      int acceptedCount = 0;
      for (size_t i = 0; i < answers.size(); ++i) {
        if (accepted[i]) {
          ++acceptedCount;
          EXPECT_EQ(answers[i], 1) << "variant " << variant << " show " << i;
        } else {
          EXPECT_LE(answers[i], 1) << "variant " << variant << " show " << i;
        }
      }
      EXPECT_GT(acceptedCount, 20) << variant;
      const int loads = Calls("mediation", "load");
      // Allows four loads per show asked for, refused ones included, plus one per simulated
      // second: 500 shows over 3000 s may make 5000 loads.
      EXPECT_LE(loads, static_cast<int>(answers.size()) * 4 + static_cast<int>(simulated)) << variant;
      auto* backend = static_cast<Dorvane::DorvaneMaxAdsImpl*>(Dorvane::AdManager::Backend());
      // The rewarded part is checked for null first, so the limit of four cached ads applies only
      // where the backend has one.
      if (backend->Rewarded()) EXPECT_LE(backend->Rewarded()->Cache().size(), 4u);
    }
  }
}

}  // namespace
}  // namespace services_test
