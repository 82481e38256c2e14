#pragma once
// The one ads back-end, on the mediation service. It configures and starts
// the service, hands it the player's consent, starts the two bidding
// partners, reads the floors, and once the service has started builds one
// object per ad format. Owned by the ads facade.
#include <memory>
#include <optional>
#include <vector>

#include "services/ads/ads_impl.h"
#include "services/ads/app_open_ads.h"
#include "services/ads/dorv_ad_info.h"
#include "services/ads/interstitial_ads.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_ads_csv3.h"

namespace Dorvane {

class DorvaneMaxAdsImpl : public AdsImpl {
 public:
  void Initialize(AdSdkConfig config) override;
  bool IsInitialized() const override;
  bool IsRewardedAvailable() const override;
  bool ShowRewardedVideo(const std::string& placement, const RewardList* rewardList,
                         const ServiceParams* customData, std::function<void(bool)> rewardCallback) override;
  bool IsInterstitialReady() const override;
  bool ShowInterstitial(const std::string& placement, const ServiceParams* customData) override;
  bool IsAppOpenAdReady() const override;
  bool ShowAppOpenAd(const std::string& placement, const ServiceParams* customData) override;
  void ShowBanner() override;
  void HideBanner() override;
  void SetBannerCustomData(const ServiceParams* customData) override;
  void RemoveBanner() override;
  bool IsRemovedAds() const override { return adSdkConfig.isRemovedAd; }
  bool IsBannerEnabled() const override;
  bool IsBannerLoaded() const override { return isBannerLoaded; }
  void SetRemoveAdsState(bool removed) override { adSdkConfig.isRemovedAd = removed; }
  void RequestRewardedNow() override {
    if (rewardedAdsCsv3Impl) rewardedAdsCsv3Impl->RequestNow();
  }

  InterstitialAds* Interstitial() const { return interstitialAdsImpl.get(); }
  RewardedAds* Rewarded() const { return rewardedAdsImpl.get(); }
  RewardedAdsCsv3* RewardedCsv3() const { return rewardedAdsCsv3Impl.get(); }
  const std::vector<std::string>& AdUnitList() const { return adUnitList; }

 private:
  void DeserializeTopAdConfig();
  // The mediation service's user-consent flag.
  void SetConsentStatus(bool consent);
  void InitAmazon();
  void SetPubmaticStoreUrl();
  void OnStarted(const std::string& geography);
  void InitializeBannerAds();
  void InitializeMaxBannerAds();

  AdSdkConfig adSdkConfig;
  std::optional<TopAdConfig> topAdConfig;
  std::unique_ptr<InterstitialAds> interstitialAdsImpl;
  std::unique_ptr<RewardedAds> rewardedAdsImpl;
  std::unique_ptr<RewardedAdsCsv3> rewardedAdsCsv3Impl;
  std::unique_ptr<AppOpenAds> appOpenAdsImpl;
  std::vector<std::string> adUnitList;
  bool isBannerLoaded = false;
};

}  // namespace Dorvane
