/*
 * Checks when the rate-review and app-upgrade prompts are raised. The fixture subscribes to both
 * flow events and counts them, so a test calls a flow and compares the count without any dialog.
 * What is asked depends on saved answers, the level, the virtual clock and the remote values, so
 * the order of calls within a test matters.
 */
#include "services/rating/app_manager.h"
#include "services/rating/rate_review_manager.h"
#include "services/service_world.h"

namespace services_test {
namespace {

class RatingPrompt : public ServiceWorld {
 protected:
  void SetUp() override {
    Dorvane::RateReviewManager::ResetProcess();
    // Storing the present moment as the first open puts the test at day 0; after that only Skip
    // moves the days on.
    Prefs::Shared().SetString(Dorvane::StatusConst::AppFirstOpen,
                              Dorvane::StatusManager::EncodeLocal(Clock::Get().LocalNow().ticks));
    Dorvane::DorvEventHandler::OnShowRateReviewFlowEvent.Add([this] { ++rates; });
    Dorvane::DorvEventHandler::OnShowAppUpgradeFlowEvent.Add([this] { ++upgrades; });
  }
  int rates = 0, upgrades = 0;
};

TEST_F(RatingPrompt, TheDefaultScheduleAsksAtLevelSixThenWaitsForThirtyMoreLevelsAndThreeDays) {
  Dorvane::RateReviewManager::ShowRateReviewFlow(6, false, nullptr);
  EXPECT_EQ(rates, 1);
  Dorvane::RateReviewManager::SetRated(Dorvane::RateResult::Skip, 6, false);
  // Level 36 is 6 + 30, so the level gap is met and only the missing days hold the prompt back.
  Dorvane::RateReviewManager::ShowRateReviewFlow(36, false, nullptr);
  EXPECT_EQ(rates, 1) << "day 0";
  Clock::Get().Skip(3 * 86400.0);
  Dorvane::RateReviewManager::ShowRateReviewFlow(36, false, nullptr);
  EXPECT_EQ(rates, 2);
  // A full-star answer ends the asking for good: even level 400 raises nothing.
  Dorvane::RateReviewManager::SetRated(Dorvane::RateResult::FullStar, 36, false);
  Dorvane::RateReviewManager::ShowRateReviewFlow(400, false, nullptr);
  EXPECT_EQ(rates, 2);
  EXPECT_EQ(Calls("device", "openUrl"), 1);
}

TEST_F(RatingPrompt, AnUpgradeIsAskedOnceUnlessForcedAndUnreadableRecordsAreDropped) {
  auto& remote = *platform::Ports::Get().remote;
  remote.SetDefaults({{"app_upgrade_config", "{\"androidVersionCode\": 999, \"isForce\": false}"}}, {});
  Dorvane::AppManager::ShowAppUpgradeFlow();
  Dorvane::AppManager::ShowAppUpgradeFlow();
  EXPECT_EQ(upgrades, 1);
  // Both forced calls raise the prompt, so the count goes from 1 to 3.
  remote.SetDefaults({{"app_upgrade_config", "{\"androidVersionCode\": 1000, \"isForce\": true}"}}, {});
  Dorvane::AppManager::ShowAppUpgradeFlow();
  Dorvane::AppManager::ShowAppUpgradeFlow();
  EXPECT_EQ(upgrades, 3);
  // Both texts are cut off in mid-JSON; the readers must answer with nothing rather than raise a
  // prompt.
  remote.SetDefaults({{"app_upgrade_config", "{\"androidVersionCode\": "}, {"app_distribution_config", "[{"}},
                     {});
  Dorvane::AppManager::ShowAppUpgradeFlow();
  EXPECT_EQ(upgrades, 3);
  EXPECT_FALSE(Dorvane::AppManager::RequiredVersionInfo());
  EXPECT_TRUE(Dorvane::AppManager::GetDistributionAppInfos().empty());
}

}  // namespace
}  // namespace services_test
