#pragma once
// Local stand-in of the attribution service: it reports an organic install
// once after its start and journals every event, with the app token left out.
#include "platform/attribution_port.h"

namespace platform {

class AttributionStandIn : public AttributionService {
 public:
  void Start(const AttributionConfig& config, std::function<void(const Attribution&)> onAttribution) override;
  void TrackEvent(const std::string& token, std::optional<double> revenue, const std::string& currency,
                  const std::string& transactionId) override;
  void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                      const std::string& network, const std::string& unit,
                      const std::string& placement) override;
  void TrackSubscription(const std::string& price, const std::string& currency,
                         const std::string& transactionId, const std::string& receipt) override;
};

}  // namespace platform
