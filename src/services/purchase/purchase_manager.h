#pragma once
// Store purchases. Each result names its transaction; the store keeps a
// purchase pending, and delivers it again at the next start, until the game
// confirms it once the goods are saved.
#include <functional>
#include <map>
#include <string>

enum class PurchaseResult { FAIL = 0, SUCCESS = 1, RESTORE = 2 };

struct PurchaseRequestStatus {
  PurchaseResult result = PurchaseResult::FAIL;
  int failureReason = 0;
  std::string failureText;
  std::string productId;
  std::string transactionId;
};

struct PurchaseConfig {
  std::map<std::string, int> products;  // store product id -> consume type
  std::string purchaseEventToken;
  bool testMode = false;
  std::function<void(const PurchaseRequestStatus&)> onResult;
};

class PurchaseManager {
 public:
  static void Initialize(PurchaseConfig config);
  // Tells the store that the goods of this transaction are safely granted.
  static void ConfirmPendingPurchase(const std::string& transactionId);
};
