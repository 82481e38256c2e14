#pragma once
// The bridge to the attribution service: started once analytics is ready,
// it reports the install's attribution to analytics and turns the hub's
// attribution events into calls of the service.
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Dorvane {

// The attribution service's component, on a scene object of its own that
// outlives scene changes; the service's answers go to it, and reach nothing
// once it is gone.
class AttributionInstance : public Component {
 public:
  static constexpr const char* kObjectName = "AttributionService";
};

class AttributionManager {
 public:
  static void Initialize(const std::string& appToken, const std::string& environment,
                         bool allowSuppressLogLevel, const std::string& fbAppId);
  // Set once the service has started; empty until then.
  static inline Ref<AttributionInstance> AdjustInstance;
  static bool IsStarted() { return static_cast<bool>(AdjustInstance); }
  static void TrackEvent(const std::string& eventToken);
  static void AdTrackEvent(const std::string& unitId, double revenue, const std::string& network,
                           const std::string& placement);
  static void PurchaseEvent(const std::string& eventToken, double price, const std::string& currency,
                            const std::string& transactionId);
  static void SubscriptionEvent(const std::string& price, const std::string& currency,
                                const std::string& transactionId, const std::string& receipt);
  static void ResetProcess();
};

}  // namespace Dorvane
using Dorvane::AttributionManager;
