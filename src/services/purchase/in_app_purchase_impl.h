/*
 * Holds the state that joins a request to the store's later answer: the config and callback given
 * to Initialize, the placement of the last purchase request and the restore mark. Results come
 * back through the StoreListener overrides, which read that state, so a request must set it before
 * it calls the store.
 */
#pragma once
// The one wrapper object behind the purchase facade: it starts the online
// services and the store, declares the products, starts purchases and
// restores, and takes the store's callbacks.
#include "platform/store_port.h"
#include "services/purchase/purchase_manager.h"

namespace Dorvane {

class InAppPurchaseImpl : public platform::StoreListener {
 public:
  void Initialize(PurchaseConfig config, std::function<void(const InitRequestStatus&)> callback);
  // Stays false after a failed start, because OnInitialized alone sets the two pointers.
  bool IsInitialized() const { return controller && extensions; }
  void InitiatePurchase(const std::string& productId, const std::string& placement);
  void RestorePurchases(std::function<void(const RestoreRequestStatus&)> callback);
  std::string GetLocalizedPriceString(const std::string& productId, double defaultPrice);

  void OnInitialized() override;
  void OnInitializeFailed(platform::InitFailure reason, const std::string& message) override;
  void ProcessPurchase(const platform::StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason) override;
  void OnPurchaseFailed(const std::string& productId,
                        const platform::PurchaseFailureDescription& description) override;

 private:
  void DeclareProducts();
  void Report(const PurchaseRequestStatus& status) const;
  const platform::StoreProduct* Find(const std::vector<platform::StoreProduct>& products,
                                     const std::string& id) const;

  // Borrowed from the platform's store, not owned here; null until OnInitialized.
  platform::StoreService* controller = nullptr;
  platform::StoreExtensions* extensions = nullptr;
  PurchaseConfig purchaseConfig;
  std::function<void(const InitRequestStatus&)> onInitializedCallback;
  std::string placement;
  // Stays true from a restore request until a purchase request gets past the readiness check.
  bool isRestore = false;
};

}  // namespace Dorvane
