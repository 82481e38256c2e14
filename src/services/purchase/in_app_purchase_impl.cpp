/*
 * Carries a purchase from the start of the services to the store's answer. Initialize brings up
 * the online services and then the store, which replies through the listener methods; until
 * OnInitialized has set both pointers, purchases and restores are refused. InitiatePurchase and
 * RestorePurchases only ask the store. The purchase itself arrives in ProcessPurchase, where
 * isRestore decides between a sale and a restore, and Report passes the outcome to the game.
 */
#include "services/purchase/in_app_purchase_impl.h"

#include <fmt/format.h>

#include "engine/store/prefs.h"
#include "platform/ports.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_manager.h"
#include "services/dorv_event_handler.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
platform::StoreService& Store() { return *platform::Ports::Get().store; }
constexpr const char* kServicesEnvironment = "production";
}  // namespace

void InAppPurchaseImpl::Initialize(PurchaseConfig config,
                                   std::function<void(const InitRequestStatus&)> callback) {
  // Once the store is up, a repeated call reports success at once and drops the new config, so the
  // first products and result callback stay in force.
  if (IsInitialized()) {
    if (callback) callback({InitResult::SUCCESS, 0, {}});
    return;
  }
  // Both are stored before anything starts, since DeclareProducts reads the config and the store's
  // answer uses the callback.
  onInitializedCallback = std::move(callback);
  purchaseConfig = std::move(config);
  // The editor goes without the online services and declares the products directly.
  if (StatusManager::IsEditor) return DeclareProducts();
  platform::Ports::Get().onlineServices->Initialize(kServicesEnvironment, [this] { DeclareProducts(); });
}

// In the dictionary's order, which is the catalogue's.
void InAppPurchaseImpl::DeclareProducts() {
  std::vector<platform::ProductDefinition> products;
  for (const auto& [id, kind] : purchaseConfig.productDict) products.push_back({id, kind});
  Store().Initialize(products, this);
}

// Both pointers are set before the callback runs, so a caller that starts a purchase inside it
// finds the store ready. The receipt refresh gets empty handlers: initialisation does not wait for
// its result.
void InAppPurchaseImpl::OnInitialized() {
  controller = &Store();
  extensions = &Store().Extensions();
  extensions->RefreshAppReceipt([] {}, [] {});
  if (onInitializedCallback) onInitializedCallback({InitResult::SUCCESS, 0, {}});
}

void InAppPurchaseImpl::OnInitializeFailed(platform::InitFailure reason, const std::string& message) {
  if (onInitializedCallback) onInitializedCallback({InitResult::FAIL, static_cast<int>(reason), message});
}

void InAppPurchaseImpl::Report(const PurchaseRequestStatus& status) const {
  if (purchaseConfig.onPurchaseCallback) purchaseConfig.onPurchaseCallback(status);
}

// The result points into the caller's vector, so the caller must keep that vector in a local for
// as long as it uses the product.
const platform::StoreProduct* InAppPurchaseImpl::Find(const std::vector<platform::StoreProduct>& products,
                                                      const std::string& id) const {
  for (const platform::StoreProduct& p : products)
    if (p.id == id) return &p;
  return nullptr;
}

void InAppPurchaseImpl::InitiatePurchase(const std::string& productId, const std::string& placementName) {
  DorvLogger::Log("InitiatePurchase");
  // Remembered for ProcessPurchase, which hands it to analytics when the sale completes.
  placement = placementName;
  if (!IsInitialized()) {
    DorvLogger::Log("BuyProductID FAIL. Not initialized.");
    return Report({PurchaseResult::FAIL, 0, {}, productId, {}});
  }
  // Clears the mark of an earlier restore; otherwise this sale would be reported as RESTORE and
  // would skip the purchase analytics and attribution.
  isRestore = false;
  std::vector<platform::StoreProduct> products = controller->Products();
  const platform::StoreProduct* product = Find(products, productId);
  DorvLogger::Log(fmt::format("BuyProductID: '{}'", productId));
  if (product && product->availableToPurchase) {
    DorvLogger::Log(fmt::format("Purchasing product: '{}'", product->id));
    return controller->InitiatePurchase(productId);
  }
  // Reason 2 marks a product that is missing or unavailable, while an uninitialised store reports
  // 0 above.
  DorvLogger::Log(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  Report({PurchaseResult::FAIL, 2, {}, productId, {}});
}

void InAppPurchaseImpl::ProcessPurchase(const platform::StorePurchase& purchase) {
  DorvLogger::Log("ProcessPurchase");
  std::vector<platform::StoreProduct> products = Store().Products();
  const platform::StoreProduct* product = Find(products, purchase.productId);
  // A product the store does not list gives price 0 and an empty currency; the purchase is still
  // reported.
  const double price = product ? product->localizedPrice : 0;
  const std::string currency = product ? product->isoCurrencyCode : std::string();
  // Copied before Report runs the game's callback, which may start another purchase or restore and
  // change isRestore. The confirmation at the end must follow the kind this purchase had on entry.
  const bool restored = isRestore;
  if (!restored) {
    Report({PurchaseResult::SUCCESS, 0, {}, purchase.productId, purchase.transactionId});
    // Test mode still reports the sale to the game but keeps it out of the purchase analytics and
    // the attribution events.
    if (!purchaseConfig.isTestMode) {
      AnalyticsManager::Purchase(purchase.transactionId, purchase.productId,
                                 product ? product->localizedTitle : "", price, placement, currency);
      // A subscription has its own event, with the price as display text and the receipt. Other
      // products need the configured token; when it is empty, no attribution event is raised.
      if (product && product->type == platform::ProductType::Subscription)
        DorvEventHandler::SubscriptionTrackEvent(product->localizedPriceString, currency,
                                                 purchase.transactionId, purchase.receipt);
      else if (!purchaseConfig.adjustEventToken.empty())
        DorvEventHandler::PurchaseTrackEvent(purchaseConfig.adjustEventToken, price, currency,
                                             purchase.transactionId);
    }
  } else {
    Report({PurchaseResult::RESTORE, 0, {}, purchase.productId, purchase.transactionId});
  }
  EventManager::TriggerFullscreenIAPEvent(price, currency, true);
  AnalyticsManager::SendEvent(
      "aeo_troas_iap", ServiceParams{{AnalyticsNames::Currency, currency}, {AnalyticsNames::Value, price}});
  // A granted sale is confirmed by the game once its goods are saved, so a
  // kill before that brings it back; nothing else would confirm it.
  if (restored || !purchaseConfig.onPurchaseCallback) Store().ConfirmPendingPurchase(purchase.transactionId);
}

void InAppPurchaseImpl::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason) {
  Report({PurchaseResult::FAIL, static_cast<int>(reason), {}, productId, {}});
}

// The description carries the store's reason; the reason field stays 0.
void InAppPurchaseImpl::OnPurchaseFailed(const std::string& productId,
                                         const platform::PurchaseFailureDescription& description) {
  DorvLogger::Log("OnPurchaseFailed:" + description.message);
  Report({PurchaseResult::FAIL, 0, description, productId, {}});
}

// On a supported platform the callback runs first with START, then with SUCCESS or FAIL when the
// store finishes.
void InAppPurchaseImpl::RestorePurchases(std::function<void(const RestoreRequestStatus&)> callback) {
  if (!IsInitialized()) {
    DorvLogger::Log("RestorePurchases FAIL. Not initialized.");
    if (callback) callback({RestoreResult::NOTINITIALIZE, "Restore purchases fail, not initialized."});
    return;
  }
  // Set before the store is asked, so that purchases it delivers in answer are reported as
  // RESTORE.
  isRestore = true;
  auto continuing = [callback](bool ok) {
    DorvLogger::Log(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                    ". If no further messages, no purchases available to restore.");
    if (!callback) return;
    callback(ok ? RestoreRequestStatus{RestoreResult::SUCCESS, "Resotre purchases success."}
                : RestoreRequestStatus{RestoreResult::FAIL, "Restore purchases failed"});
  };
  const std::string runtime = platform::Ports::Get().device->RuntimePlatform();
  if (runtime == "iOS" || runtime == "macOS") {
    if (callback) callback({RestoreResult::START, "Begin restoring purchases."});
    return extensions->RestoreAppleTransactions(continuing);
  }
  if (runtime == "Android") {
    DorvLogger::Log("RestorePurchases started ...");
    if (callback) callback({RestoreResult::START, {}});
    return extensions->RestoreAndroidTransactions(continuing);
  }
  if (callback) callback({RestoreResult::FAIL, "Platform not recognize"});
}

std::string InAppPurchaseImpl::GetLocalizedPriceString(const std::string& productId, double defaultPrice) {
  if (IsInitialized()) {
    std::vector<platform::StoreProduct> products = controller->Products();
    if (const platform::StoreProduct* p = Find(products, productId)) {
      // Stored under the bare product id, so a later call that cannot find the product can still
      // show the last known price.
      Prefs::Shared().SetString(productId, p->localizedPriceString);
      return p->localizedPriceString;
    }
  }
  std::string stored = Prefs::Shared().GetString(productId);
  // With nothing stored, a default of 4.99 becomes "$4.99".
  return stored.empty() ? "$" + fmt::format("{}", defaultPrice) : stored;
}

}  // namespace Dorvane
