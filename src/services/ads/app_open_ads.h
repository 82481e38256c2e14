#pragma once
// The app-open unit: one unit without floors, loaded again after every show
// and retried with a back-off after every failure. Built only when the
// build names a unit.
#include <string>

#include "platform/ads_port.h"
#include "services/service_params.h"

namespace Dorvane {

class AppOpenAds {
 public:
  static constexpr const char* TAG = "DorvAdsAppOpen";
  static constexpr const char* kRequestType = "2-0";

  explicit AppOpenAds(std::string baseAdId);
  void LoadAd();
  bool IsAppOpenAdReady() const;
  bool ShowAppOpenAd(const std::string& placement, const ServiceParams* customData);
  int RetryAttempt() const { return retryAttempt; }

 private:
  std::string baseAdId;
  int retryAttempt = 0;
};

}  // namespace Dorvane
