#pragma once
// The game's one global listener: every finished store purchase becomes the
// purchase result dialog and, after a success, the goods of the product.
// Goods are granted once for each store transaction, and the store is told
// that a purchase is complete only after its goods are in the saved game, so
// a kill in between costs nothing: the store delivers it again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/event_manager.h"
#include "framework/core/singleton.h"
#include "framework/data/iap_template.h"
#include "framework/data/prop_type.h"

class EventListenerManager : public MonoSingleton<EventListenerManager> {
 public:
  static constexpr float kGrantDelaySeconds = 0.4f;
  // How often a sale whose goods are not yet on disk looks again.
  static constexpr float kConfirmRetrySeconds = 1.f;
  // Transactions whose goods were granted, "|"-joined, the latest last. Only
  // a sale not yet confirmed to the store can come again, and those are the
  // latest few, so the list keeps no more than this many.
  static constexpr const char* kGrantedKey = "GrantedPurchaseTransactions";
  static constexpr size_t kKeptGrants = 64;

  // The shop opens its result dialog (success, product id) through this.
  static inline std::function<void(bool success, const std::string& productId)> showPurchaseMessage;

  void OnStart() override;
  void OnDestroy() override;

  void OnProductPurchase(const EventInfo& info);
  void OnTryGainPurchaseIapProps(bool success, std::shared_ptr<IapTemplate> entry, std::string transactionId);
  void OnClaimAwardProps(const IapTemplate& entry);
  void AddAwardProp(int code, int count, ResourceType type, ResourceCart cart);

  static bool WasGranted(const std::string& transactionId);
  static void RecordGranted(const std::string& transactionId);

 private:
  // Confirms the sale once the saved game holds what was written before
  // its commit count read `mark`.
  void ConfirmWhenSaved(std::string transactionId, int64_t mark);
};
