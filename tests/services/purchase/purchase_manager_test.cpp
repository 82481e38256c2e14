#include "services/purchase/purchase_manager.h"

#include "services/service_world.h"

namespace services_test {
namespace {

class StorePurchases : public ServiceWorld {
 protected:
  void Start(bool testMode = false) {
    PurchaseConfig config;
    config.products = {{"coins_1", 0}, {"no_ads", 1}, {"ad_coin", -1}};
    config.purchaseEventToken = "tok123";
    config.testMode = testMode;
    config.onResult = [this](const PurchaseRequestStatus& s) { results.push_back(s); };
    Dorvane::PurchaseManager::Initialize(config);
    Run(0.1);
  }
  std::vector<PurchaseRequestStatus> results;
};

TEST_F(StorePurchases, BuyingBeforeTheStoreIsReadyDoesNothingAndAnUnknownIdFails) {
  ReadyAnalytics();
  Dorvane::PurchaseManager::InitiatePurchase("coins_1", "Shop");
  EXPECT_EQ(Dorvane::PurchaseManager::GetLocalizedPriceString("coins_1", 1.99), "1.99");
  Start();
  EXPECT_TRUE(results.empty());
  Dorvane::PurchaseManager::InitiatePurchase("nothing", "Shop");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].result, PurchaseResult::FAIL);
  EXPECT_EQ(results[0].failureReason, 2);
}

TEST_F(StorePurchases, APurchaseNotConfirmedComesAgainAtTheNextStartAndAConfirmedOneDoesNot) {
  ReadyAnalytics();
  platform::Outcomes::Get().Set("store", "buy");
  Start();
  Dorvane::PurchaseManager::InitiatePurchase("coins_1", "Shop");
  Run(0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].result, PurchaseResult::SUCCESS);
  EXPECT_EQ(Events("purchase").size(), 1u);
  EXPECT_EQ(Events("aeo_troas_iap").size(), 1u);
  EXPECT_EQ(Calls("attribution", "trackEvent"), 0) << "the bridge is not started here";
  const std::string tx = results[0].transactionId;

  // Killed before the goods were saved: the store delivers it again.
  NewProcess(/*keepFiles=*/true);
  results.clear();
  Start();
  Run(0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].transactionId, tx);
  Dorvane::PurchaseManager::ConfirmPendingPurchase(tx);

  NewProcess(/*keepFiles=*/true);
  results.clear();
  Start();
  Run(0.5);
  EXPECT_TRUE(results.empty());
}

TEST_F(StorePurchases, TestModeReportsTheSaleButSendsNoPurchaseEventAndACancelFails) {
  ReadyAnalytics();
  Dorvane::AttributionManager::Initialize("apptoken0001", "production", true, "");
  platform::Outcomes::Get().Set("store", "buy");
  Start(/*testMode=*/true);
  Dorvane::PurchaseManager::InitiatePurchase("ad_coin", "Shop");
  Run(0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].result, PurchaseResult::SUCCESS);
  EXPECT_TRUE(Events("purchase").empty());
  EXPECT_EQ(Calls("attribution", "trackEvent"), 0);
  EXPECT_EQ(Events("aeo_troas_iap").size(), 1u);
  EXPECT_EQ(Events("aeo_revenue_fullscreen_iap").size(), 1u);
  platform::Outcomes::Get().Set("store", "cancel");
  Dorvane::PurchaseManager::InitiatePurchase("coins_1", "Shop");
  Run(0.1);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].failureReason, 4);
  for (const json::Value& e : platform::Journal::Get().All())
    EXPECT_EQ(e.Dump().find("apptoken0001"), std::string::npos) << "tokens stay out of the journal";
}

}  // namespace
}  // namespace services_test
