#pragma once
// The contract of the ads back-end behind the facade.
#include <functional>
#include <map>
#include <string>

#include "services/ads/ad_types.h"
#include "services/service_params.h"

namespace Dorvane {

using RewardList = std::map<std::string, int>;

class AdsImpl {
 public:
  virtual ~AdsImpl() = default;
  // A full-screen ad is on screen.
  static inline bool AdShown = false;

  virtual void Initialize(AdSdkConfig config) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual bool ShowRewardedVideo(const std::string& placement, const RewardList* rewardList,
                                 const ServiceParams* customData,
                                 std::function<void(bool)> rewardCallback) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool ShowInterstitial(const std::string& placement, const ServiceParams* customData) = 0;
  virtual bool IsAppOpenAdReady() const = 0;
  virtual bool ShowAppOpenAd(const std::string& placement, const ServiceParams* customData) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void SetBannerCustomData(const ServiceParams* customData) = 0;
  virtual void RemoveBanner() = 0;
  virtual bool IsRemovedAds() const = 0;
  virtual bool IsBannerEnabled() const = 0;
  virtual bool IsBannerLoaded() const = 0;
  virtual void SetRemoveAdsState(bool removed) = 0;
  // A player waits for a rewarded video: ask for one now rather than after
  // a retry's pause. A back-end that cannot does nothing.
  virtual void RequestRewardedNow() {}

  // The custom data of a show as JSON text, with "app_version" added.
  static std::string CustomDataJson(const ServiceParams* customData);
};

}  // namespace Dorvane
