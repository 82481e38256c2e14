#pragma once
// The store's purchase service: products, purchases that stay pending until
// the game confirms them, the platforms' extensions (receipts, restores), and
// the online services that must start before it.
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
  std::string id;
  int type = 0;  // the catalogue's kind; anything but 1 and 2 sells as consumable
};

struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
  std::string localizedTitle;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

struct StorePurchase {
  std::string productId;
  std::string transactionId;
  std::string receipt;
};

// Store reasons, numbered as the result records carry them.
enum class InitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailure {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

// What the store says of a failed purchase, when it says more than a reason.
struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailure reason = PurchaseFailure::Unknown;
  std::string message;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitFailure reason, const std::string& message) = 0;
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
  virtual void OnPurchaseFailed(const std::string& productId,
                                const PurchaseFailureDescription& description) = 0;
};

// The store's extensions for each platform.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  // Apple platforms: a fresh app receipt; either outcome may be ignored.
  virtual void RefreshAppReceipt(std::function<void()> done, std::function<void()> failed) = 0;
  virtual void RestoreAppleTransactions(std::function<void(bool ok)> done) = 0;
  virtual void RestoreAndroidTransactions(std::function<void(bool ok)> done) = 0;
};

// The engine's online services, started under an environment's name.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;
  virtual void Initialize(const std::string& environment, std::function<void()> done) = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  // Starts the store; the listener must outlive it. Unconfirmed purchases of
  // earlier runs come again through ProcessPurchase after OnInitialized.
  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // The goods of this purchase are granted: the store forgets it.
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  virtual StoreExtensions& Extensions() = 0;
};

}  // namespace platform
