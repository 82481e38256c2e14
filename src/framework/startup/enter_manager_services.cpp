// The boot's answers to the service layer: remote defaults, the store's
// start and every purchase result.
#include <fmt/format.h>

#include <array>

#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/remote_values.h"
#include "framework/data/data_manager.h"
#include "framework/data/status_manager.h"
#include "framework/startup/enter_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/purchase/purchase_manager.h"

namespace {
constexpr std::array<int, 15> kFloors = {90, 80, 70, 60, 50, 40, 30, 20, 15, 10, 8, 6, 4, 2, 1};

// Builds a JSON array with one object per floor, in table order. The kind keeps the lists apart: 1
// gives offsets 100 to 114 and 2 gives 200 to 214, so the first halves of the ids cannot meet
// while the table has at most 100 floors. Kind 1 starts with ecpm 90 and aid 5eed00649e3779b1.
std::string FloorList(int kind) {
  std::string out = "[";
  for (size_t i = 0; i < kFloors.size(); ++i) {
    // Distinct ad unit ids of the build, one per floor.
    unsigned a = 0x5eed0000u + static_cast<unsigned>(kind * 100 + i);
    // Unsigned arithmetic wraps at 32 bits, which is well defined and keeps this half at eight hex
    // digits: i = 1 gives 3c6ef362.
    unsigned b = static_cast<unsigned>(i + 1) * 0x9e3779b1u;
    out += fmt::format("{}{{\"ecpm\":{},\"aid\":\"{:08x}{:08x}\"}}", i ? "," : "", kFloors[i], a, b);
  }
  return out + "]";
}
}  // namespace

std::string EnterManager::DefaultAdFloors() {
  // In a fmt format string a doubled brace prints a single one, and the plain pairs take the two
  // lists.
  return fmt::format("{{\"interstitial\":{},\"rewarded\":{}}}", FloorList(1), FloorList(2));
}

void EnterManager::DefaultRemoteConfigEvent(ServiceParams& params) {
  params.emplace_back("ads_config_info", DefaultAdFloors());
  for (const RemoteValue& value : remote::kAll) params.emplace_back(std::string(value.key), value.fallback);
}

void EnterManager::PurchaseSDKInit() {
  // In catalogue order, the rewarded-ad coin entry among them.
  ProductDict products;
  for (const auto& [key, entry] : DataManager::GetIapTemplates())
    products.emplace_back(key, entry->consumeType);
  PurchaseConfig config(std::move(products));
  config.SetAdjustEventToken(purchaseEventToken);
  config.SetTestMode(StatusManager::IsTestMode());
  config.SetPurchaseResultCallback([this](const PurchaseRequestStatus& status) { OnPurchaseResult(status); });
  // The callback and settings must be complete by now, since the config is moved away here.
  PurchaseManager::Initialize(std::move(config));
}

void EnterManager::OnPurchaseResult(const PurchaseRequestStatus& status) {
  const bool success = status.purchaseResult == PurchaseResult::SUCCESS;
  GEvent_IAP_Product product;
  product.Success = success;
  product.ProductId = status.productId;
  product.TransactionId = status.transactionId;
  // Triggered for failures too: EventListenerManager reports either result and grants goods only
  // on success. It does so after a delay, so the goods are not yet granted when the analytics
  // event below is sent.
  EventManager::Instance().TriggerEvent(events::IAP_Product, product);
  AnalyticsManager::Instance().SendEvent(success ? "PurchaseSuccess" : "PurchaseFail",
                                         {{"shop_id", status.productId},
                                          {"price", DataManager::GetPrice(status.productId)},
                                          {"is_true", success ? 0 : 1},
                                          {"is_in_game", InGame ? 1 : 0}});
}
