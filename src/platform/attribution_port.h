#pragma once
// The attribution service: it attributes the install and takes revenue and
// conversion events.
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AttributionConfig {
  std::string appToken;  // a build setting; never logged
  std::string environment;
  bool allowSuppressLogLevel = false;
  bool verboseLog = false;
  std::string urlStrategy;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool openDeferredDeeplink = false;
  std::string socialAppId;
};

// Each field is none when the service gives none.
struct Attribution {
  std::optional<std::string> network, campaign, adgroup, creative, trackerName, trackerToken,
      socialInstallReferrer;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start(const AttributionConfig& config,
                     std::function<void(const Attribution&)> onAttribution) = 0;
  virtual void TrackEvent(const std::string& token, std::optional<double> revenue,
                          const std::string& currency, const std::string& transactionId) = 0;
  virtual void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                              const std::string& network, const std::string& unit,
                              const std::string& placement) = 0;
  virtual void TrackSubscription(const std::string& price, const std::string& currency,
                                 const std::string& transactionId, const std::string& receipt) = 0;
};

}  // namespace platform
