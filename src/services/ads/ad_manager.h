#pragma once
// The ads facade, as far as the boot and the purchase grant use it.
#include <string>

struct AdSdkConfig {
  std::string headerBiddingAppId;
  std::string headerBiddingBannerId;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string bannerUnit;
  int bannerPosition = 7;  // bottom centre
  std::string storeUrl;
  bool logging = false;
};

class AdManager {
 public:
  static AdManager& Instance();
  void Initialize(const AdSdkConfig& config) { m_Initialized = true; }
  void SetRemoveAdsState(bool removed) { m_Removed = removed; }
  void RemoveAds() { m_BannerShown = false; }
  bool IsInitialized() const { return m_Initialized; }
  bool IsRemoveAds() const { return m_Removed; }

 private:
  bool m_Initialized = false;
  bool m_Removed = false;
  bool m_BannerShown = false;
};
