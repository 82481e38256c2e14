/*
 * Takes purchases from the start of the store to their result, confirmation or restore. Start
 * builds the configuration and lets the store become ready; the results then arrive through a
 * callback that collects them in the fixture. Store outcomes are chosen before each purchase, and
 * events and port calls are read back from the journal. An unconfirmed purchase survives in the
 * kept files, so a new process with the same files has to deliver it again.
 */
#include "services/purchase/purchase_manager.h"

#include "services/service_world.h"

#include "platform/standins/device_standin.h"

namespace services_test {
namespace {

class StorePurchases : public ServiceWorld {
 protected:
  void Start(bool testMode = false) {
    PurchaseConfig config({{"no_ads", 1}, {"coins_1", 0}, {"ad_coin", -1}});
    config.SetAdjustEventToken("tok123");
    config.SetTestMode(testMode);
    // The callback holds a pointer to the fixture, whose results vector lives through NewProcess.
    // Tests that start again therefore clear it themselves.
    config.SetPurchaseResultCallback([this](const PurchaseRequestStatus& s) { results.push_back(s); });
    Dorvane::PurchaseManager::Initialize(config);
    Run(0.1);
  }
  std::vector<PurchaseRequestStatus> results;
};

TEST_F(StorePurchases, BuyingBeforeTheStoreIsReadyDoesNothingAndAnUnknownIdFails) {
  ReadyAnalytics();
  Dorvane::PurchaseManager::InitiatePurchase("coins_1", "Shop");
  // With no store to ask, the price passed in is turned into text and returned.
  EXPECT_EQ(Dorvane::PurchaseManager::GetLocalizedPriceString("coins_1", 1.99), "1.99");
  Start();
  // The early purchase was dropped, not queued: it yields no result even once the store is ready.
  EXPECT_TRUE(results.empty());
  Dorvane::PurchaseManager::InitiatePurchase("nothing", "Shop");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].purchaseResult, PurchaseResult::FAIL);
  EXPECT_EQ(results[0].purchaseFailureReason, 2);
}

TEST_F(StorePurchases, APurchaseNotConfirmedComesAgainAtTheNextStartAndAConfirmedOneDoesNot) {
  ReadyAnalytics();
  platform::Outcomes::Get().Set("store", "buy");
  Start();
  Dorvane::PurchaseManager::InitiatePurchase("coins_1", "Shop");
  Run(0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].purchaseResult, PurchaseResult::SUCCESS);
  EXPECT_EQ(Events("purchase").size(), 1u);
  EXPECT_EQ(Events("aeo_troas_iap").size(), 1u);
  EXPECT_EQ(Calls("attribution", "trackEvent"), 0) << "the bridge is not started here";
  // A copy, because results is cleared before the id is compared with the second delivery.
  const std::string tx = results[0].transactionId;

  // Killed before the goods were saved: the store delivers it again.
  NewProcess(/*keepFiles=*/true);
  results.clear();
  Start();
  Run(0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].transactionId, tx);
  // Confirming is what ends the redelivery; the start after this one must bring no result.
  Dorvane::PurchaseManager::ConfirmPendingPurchase(tx);

  NewProcess(/*keepFiles=*/true);
  results.clear();
  Start();
  // Runs longer than the earlier starts, to leave time for a delivery that should not come.
  Run(0.5);
  EXPECT_TRUE(results.empty());
}

TEST_F(StorePurchases, TestModeReportsTheSaleButSendsNoPurchaseEventAndACancelFails) {
  ReadyAnalytics();
  // The bridge is started here so that zero tracked events can be put down to test mode, not to a
  // service that was absent.
  Dorvane::AttributionManager::Initialize("apptoken0001", "production", true, "");
  platform::Outcomes::Get().Set("store", "buy");
  Start(/*testMode=*/true);
  Dorvane::PurchaseManager::InitiatePurchase("ad_coin", "Shop");
  Run(0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].purchaseResult, PurchaseResult::SUCCESS);
  EXPECT_TRUE(Events("purchase").empty());
  EXPECT_EQ(Calls("attribution", "trackEvent"), 0);
  // Test mode holds back the purchase event and the token only; the revenue rules still see the
  // sale.
  EXPECT_EQ(Events("aeo_troas_iap").size(), 1u);
  EXPECT_EQ(Events("aeo_revenue_fullscreen_iap").size(), 1u);
  platform::Outcomes::Get().Set("store", "cancel");
  Dorvane::PurchaseManager::InitiatePurchase("coins_1", "Shop");
  Run(0.1);
  ASSERT_EQ(results.size(), 2u);
  // The store describes the cancel: its reason is in the description.
  EXPECT_EQ(results[1].purchaseFailureReason, 0);
  EXPECT_EQ(results[1].purchaseFailureDescription.reason, platform::PurchaseFailure::UserCancelled);
  EXPECT_EQ(results[1].purchaseFailureDescription.productId, "coins_1");
  for (const json::Value& e : platform::Journal::Get().All())
    EXPECT_EQ(e.Dump().find("apptoken0001"), std::string::npos) << "tokens stay out of the journal";
}

// The online services start under "production" before the store, which gets
// the products in the dictionary's order (the catalogue's, not sorted).
TEST_F(StorePurchases, TheServicesStartFirstAndTheProductsAreDeclaredInTheirOrder) {
  ReadyAnalytics();
  // The check of the environment below reads entry 0 of the journal, so the entries of the
  // analytics start have to be gone.
  platform::Journal::Get().Clear();
  Start();
  std::vector<std::string> calls;
  for (const json::Value& e : platform::Journal::Get().All()) {
    const std::string& port = *e.Find("port")->AsString();
    if (port == "services" || port == "store") calls.push_back(port + " " + *e.Find("call")->AsString());
  }
  // An assertion that ends the test, because the next lines index the vector.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "services initialize");
  EXPECT_EQ(calls[1], "store initialize");
  EXPECT_EQ(Param(*platform::Journal::Get().All()[0].Find("params")->AsObject(), "environment"),
            "production");
  std::vector<std::string> declared;
  for (const platform::StoreProduct& p : platform::Ports::Get().store->Products()) declared.push_back(p.id);
  EXPECT_EQ(declared, (std::vector<std::string>{"no_ads", "coins_1", "ad_coin"}));
  EXPECT_EQ(Calls("store", "refreshReceipt"), 1) << "asked once the store is ready";
}

TEST_F(StorePurchases, ARestoreTakesItsPlatformsWay) {
  struct Case {
    const char* platform;
    std::vector<RestoreResult> reports;
    std::string firstMessage, restoreCall;
  };
  const Case cases[] = {
      {"Android", {RestoreResult::START, RestoreResult::SUCCESS}, "", "android"},
      {"iOS", {RestoreResult::START, RestoreResult::SUCCESS}, "Begin restoring purchases.", "apple"},
      {"Linux", {RestoreResult::FAIL}, "Platform not recognize", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    NewProcess(false);
    platform::DeviceStandIn::runtimePlatform = c.platform;
    std::vector<RestoreRequestStatus> reports;
    // Both requests report into the same vector, so the exact list compared below also shows that
    // this early one was not kept and run later.
    Dorvane::PurchaseManager::RestorePurchases([&](const RestoreRequestStatus& r) { reports.push_back(r); });
    EXPECT_TRUE(reports.empty()) << "nothing before the store is ready";
    Start();
    Dorvane::PurchaseManager::RestorePurchases([&](const RestoreRequestStatus& r) { reports.push_back(r); });
    Run(0.1);
    // The platform is a static, so it is put back before the assertion that could leave the test
    // early and pass the changed value on to later tests.
    platform::DeviceStandIn::runtimePlatform = "Android";
    std::vector<RestoreResult> kinds;
    for (const RestoreRequestStatus& r : reports) kinds.push_back(r.requestResult);
    EXPECT_EQ(kinds, c.reports);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].message, c.firstMessage);
    // Stays empty when the store is not asked at all, which is what the unknown platform expects
    // besides its single FAIL.
    std::string restored;
    for (const json::Value& e : platform::Journal::Get().All())
      if (*e.Find("port")->AsString() == "store" && *e.Find("call")->AsString() == "restore")
        restored = *e.Find("name")->AsString();
    EXPECT_EQ(restored, c.restoreCall);
  }
}

}  // namespace
}  // namespace services_test
