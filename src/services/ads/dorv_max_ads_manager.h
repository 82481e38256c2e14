#pragma once
// The maker's interstitial ad manager on the device, reached through the
// native bridge (here the interstitial manager port beneath). Its class is
// named from the build's package prefix; its operations carry their native
// names; it reports through a callback object that implements its nested
// DorvBackgroundCallback. Made without arguments.
#include <cstdint>
#include <string>

#include "platform/ads_port.h"

namespace Dorvane {

class DorvMaxAdsManager {
 public:
  // The native callback interface: two event forms by function name.
  using DorvBackgroundCallback = platform::InterstitialCallback;

  static constexpr const char* kLibrary = ".max.mediation.library";
  // The full native class name: the package prefix, the library, the class.
  static std::string ClassName();

  void initialize(bool verbose, DorvBackgroundCallback& callback);
  void loadInterstitialMaxAds(const std::string& unitId);
  bool isInterstitialReady() const;
  void showInterstitial(const std::string& unitId, int64_t cacheTime, const std::string& placement,
                        const std::string& customDataJson);
  void destroyInterstitial(const std::string& unitId, int64_t cacheTime);
  void setAmazonSlotId(const std::string& slotId);
};

}  // namespace Dorvane
