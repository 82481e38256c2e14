#pragma once
// The game's door to the store. The one wrapper behind it starts the store,
// asks for purchases and hears the store's answers; every outcome goes to the
// boot's result callback, and every completed sale also to analytics, the
// attribution bridge and the conversion rules. A completed purchase stays
// pending in the store until the game confirms that its goods are saved.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/store_port.h"

// The result records are the game's as well, so they live outside the
// service layer's namespace.
enum class InitResult { FAIL = 0, SUCCESS = 1 };
enum class PurchaseResult { FAIL = 0, SUCCESS = 1, RESTORE = 2 };
enum class RestoreResult { NOTINITIALIZE = 0, FAIL = 1, SUCCESS = 2, START = 3 };

struct InitRequestStatus {
  InitResult initResult = InitResult::FAIL;
  int initializationFailureReason = 0;
  std::string message;
};

using PurchaseFailureDescription = platform::PurchaseFailureDescription;

struct PurchaseRequestStatus {
  PurchaseResult purchaseResult = PurchaseResult::FAIL;
  int purchaseFailureReason = 0;  // the store's reason; 0 when it gave a description
  PurchaseFailureDescription purchaseFailureDescription;
  std::string productId;
  std::string transactionId;  // which sale, so that the game can confirm it once granted
};

struct RestoreRequestStatus {
  RestoreResult requestResult = RestoreResult::NOTINITIALIZE;
  std::string message;
};

// Store product id to product kind, in the order the products are declared.
using ProductDict = std::vector<std::pair<std::string, int>>;

struct PurchaseConfig {
  explicit PurchaseConfig(ProductDict products = {}) : productDict(std::move(products)) {}

  ProductDict productDict;
  bool isTestMode = false;
  std::string adjustEventToken;  // a build setting; never logged
  std::function<void(const PurchaseRequestStatus&)> onPurchaseCallback;

  void SetPurchaseResultCallback(std::function<void(const PurchaseRequestStatus&)> fn) {
    onPurchaseCallback = std::move(fn);
  }
  void SetAdjustEventToken(std::string token) { adjustEventToken = std::move(token); }
  void SetTestMode(bool on) { isTestMode = on; }
};

namespace Dorvane {

using ::InitRequestStatus;
using ::InitResult;
using ::ProductDict;
using ::PurchaseConfig;
using ::PurchaseFailureDescription;
using ::PurchaseRequestStatus;
using ::PurchaseResult;
using ::RestoreRequestStatus;
using ::RestoreResult;

class InAppPurchaseImpl;

class PurchaseManager {
 public:
  static void Initialize(PurchaseConfig config, std::function<void(const InitRequestStatus&)> callback = {});
  static bool IsInitialized();
  static void InitiatePurchase(const std::string& productId, const std::string& placement);
  static void RestorePurchases(std::function<void(const RestoreRequestStatus&)> callback);
  static std::string GetLocalizedPriceString(const std::string& productId, double defaultPrice);
  // The goods of this transaction are saved: the store may forget it.
  static void ConfirmPendingPurchase(const std::string& transactionId);
  static void ResetProcess();
};

}  // namespace Dorvane
using Dorvane::PurchaseManager;
