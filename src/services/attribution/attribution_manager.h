#pragma once
// The bridge to the attribution service: started once analytics is ready,
// it reports the install's attribution to analytics and turns the hub's
// attribution events into calls of the service.
#include <string>

namespace Dorvane {

class AttributionManager {
 public:
  static void Initialize(const std::string& appToken, const std::string& environment,
                         bool allowSuppressLogLevel, const std::string& fbAppId);
  static bool IsStarted() { return started; }
  static void TrackEvent(const std::string& eventToken);
  static void AdTrackEvent(const std::string& unitId, double revenue, const std::string& network,
                           const std::string& placement);
  static void PurchaseEvent(const std::string& eventToken, double price, const std::string& currency,
                            const std::string& transactionId);
  static void SubscriptionEvent(const std::string& price, const std::string& currency,
                                const std::string& transactionId, const std::string& receipt);
  static void ResetProcess() { started = false; }

 private:
  static inline bool started = false;
};

}  // namespace Dorvane
using Dorvane::AttributionManager;
