#pragma once
// Local stand-in of the store. A purchase shows a sheet with buy and cancel
// (or follows the set outcome), stays pending until the game confirms it and
// comes again at the next start when it was not; owned non-consumables are
// remembered. Its state is its own file in the stand-ins' folder.
#include <map>
#include <set>

#include "platform/store_port.h"

namespace platform {

class StoreStandIn : public StoreService, public StoreExtensions {
 public:
  static constexpr const char* kFile = "store.json";

  StoreStandIn();
  void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override;
  std::vector<StoreProduct> Products() const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  StoreExtensions& Extensions() override { return *this; }
  void RefreshAppReceipt(std::function<void()> done, std::function<void()> failed) override;
  void RestoreAppleTransactions(std::function<void(bool)> done) override;
  void RestoreAndroidTransactions(std::function<void(bool)> done) override;

  // Prices to show, in dollars, by product id (the app hands in its catalogue's).
  static void SetPrices(std::map<std::string, double> prices);

 private:
  struct Pending {
    std::string productId, transactionId;
  };
  void Load();
  void Save() const;
  void Deliver(const Pending& p);
  void Restore(std::function<void(bool)> done);
  void Buy(const std::string& productId);
  void Fail(const std::string& productId, PurchaseFailure reason, const std::string& message);
  const StoreProduct* Find(const std::string& id) const;

  StoreListener* m_Listener = nullptr;
  std::vector<StoreProduct> m_Products;
  std::set<std::string> m_Owned;
  std::vector<Pending> m_Pending;
  int64_t m_NextTransaction = 1;
  bool m_Ready = false;
};

// The engine's online services: they start a frame later, journalled.
class OnlineServicesStandIn : public OnlineServices {
 public:
  void Initialize(const std::string& environment, std::function<void()> done) override;
};

}  // namespace platform
