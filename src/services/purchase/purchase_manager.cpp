/*
 * Forwards the game's static calls to a single wrapper object. Purchases and restores pass on only
 * once that wrapper is initialised; before that the request does nothing and no callback reports
 * it.
 */
#include "services/purchase/purchase_manager.h"

#include <fmt/format.h>

#include "platform/ports.h"
#include "services/purchase/in_app_purchase_impl.h"

namespace Dorvane {
namespace {
// The one wrapper, made at the first initialisation.
std::unique_ptr<InAppPurchaseImpl> inAppPurchaseImpl;
}  // namespace

void PurchaseManager::Initialize(PurchaseConfig config,
                                 std::function<void(const InitRequestStatus&)> callback) {
  // A repeated call keeps the existing wrapper, which itself decides whether to start the store or
  // just report success.
  if (!inAppPurchaseImpl) inAppPurchaseImpl = std::make_unique<InAppPurchaseImpl>();
  inAppPurchaseImpl->Initialize(std::move(config), std::move(callback));
}

bool PurchaseManager::IsInitialized() { return inAppPurchaseImpl && inAppPurchaseImpl->IsInitialized(); }

void PurchaseManager::InitiatePurchase(const std::string& productId, const std::string& placement) {
  if (IsInitialized()) inAppPurchaseImpl->InitiatePurchase(productId, placement);
}

void PurchaseManager::RestorePurchases(std::function<void(const RestoreRequestStatus&)> callback) {
  if (IsInitialized()) inAppPurchaseImpl->RestorePurchases(std::move(callback));
}

std::string PurchaseManager::GetLocalizedPriceString(const std::string& productId, double defaultPrice) {
  if (IsInitialized()) return inAppPurchaseImpl->GetLocalizedPriceString(productId, defaultPrice);
  return fmt::format("{}", defaultPrice);
}

// Goes straight to the store port, so it depends neither on the wrapper nor on its readiness.
void PurchaseManager::ConfirmPendingPurchase(const std::string& transactionId) {
  platform::Ports::Get().store->ConfirmPendingPurchase(transactionId);
}

void PurchaseManager::ResetProcess() { inAppPurchaseImpl.reset(); }

}  // namespace Dorvane
