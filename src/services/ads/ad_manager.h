#pragma once
// The only door through which the game reaches ads. It starts the ad layer
// once, keeps the removed-ads state, and shows interstitial, rewarded,
// app-open and banner ads through the one back-end. Every show it refuses
// leaves a trace in analytics. One rewarded show is on at a time.
#include <functional>
#include <memory>
#include <string>

#include "services/ads/ads_impl.h"

namespace Dorvane {

class AdManager {
 public:
  // The calls are static; the instance only lets callers write Instance().X.
  static AdManager& Instance();

  static bool IsInited() { return adsImpl != nullptr; }
  static void Initialize(AdSdkConfig config);
  static bool IsInitialized();
  static bool IsRemovedAds();
  static bool IsRemoveAds() { return IsRemovedAds(); }
  static void SetRemoveAdsState(bool removed);
  static void RemoveAds();
  static bool ShowInterstitial(const std::string& placement, const ServiceParams* customData = nullptr);
  static bool IsInterstitialAdReady();
  static bool IsRewardAdReady();
  // While a player waits for a video that is not ready: when started, asks
  // the ad layer for one at once.
  static void RequestRewardedAd();
  // The handler gets true when the reward was earned, at most once per show.
  // A second show while one is on is refused and leaves the first alone.
  static bool ShowRewardedAd(const std::string& placement, const RewardList* rewardList,
                             const ServiceParams* customData, std::function<void(bool)> rewardHandler);
  static bool ShowRewardedAd(const std::string& placement, std::function<void(bool)> rewardHandler) {
    return ShowRewardedAd(placement, nullptr, nullptr, std::move(rewardHandler));
  }
  static bool IsRewardedShowOn() { return m_RewardedShowOn; }
  static void ClearRewardHandler() { m_VideoSuccessAction = nullptr; }
  static bool ShowAppOpenAd(const std::string& placement, const ServiceParams* customData = nullptr);
  static bool IsAppOpenAdReady();
  static bool IsAdShown() { return adsImpl && AdsImpl::AdShown; }
  static void ShowBanner();
  static void HideBanner();
  static void SetBannerCustomData(const ServiceParams* customData);
  static bool IsBannerLoaded();

  static AdsImpl* Backend() { return adsImpl.get(); }
  static void ResetProcess();

 private:
  static void VideoCallback(bool success);
  static void Refuse(AdFormat format, AdResult result, const std::string& placement);

  static inline std::unique_ptr<AdsImpl> adsImpl;
  static inline bool isRemovedAd = false;
  static inline bool isAdStatusSet = false;
  static inline std::function<void(bool)> m_VideoSuccessAction;
  static inline bool m_RewardedShowOn = false;
  // Tells a back-end answer of an earlier show from the current one's.
  static inline int m_ShowSerial = 0;
};

}  // namespace Dorvane
using Dorvane::AdManager;
