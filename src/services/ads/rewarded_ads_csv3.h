#pragma once
// The rewarded waterfall that runs by default: it keeps the base unit
// loaded and at most one floor unit above the better of the base ad's eCPM
// and the player's all-time average, and shows whichever earns more.
#include <functional>

#include "platform/ads_port.h"
#include "services/ads/ads_impl.h"
#include "services/ads/base_ads.h"
#include "services/ads/rewarded_show.h"

namespace Dorvane {

class RewardedAdsCsv3 : public BaseAds {
 public:
  static constexpr const char* TAG = "DorvAdsRewarded";

  RewardedAdsCsv3(std::string baseAdId, const std::vector<AdConfigInfo>* adsInfoList);

  bool IsBaseRewardedAdReady() const;
  bool IsTopRewardedAdReady() const;
  void RequestRewardedVideo();
  // A player waits: the base unit is asked for now, or, while its request is
  // out, again as soon as that one fails, without the retry's pause.
  void RequestNow();
  void RequestTopRewardedVideo(const std::string& unitId);
  std::optional<std::string> GetTopRewardedAdId(double ecpm) const;
  void GetMaxRewardedAd(std::string& unitId, double& revenue) const;
  bool ShowRewardedVideo(const std::string& placement, const RewardList* rewardList,
                         const ServiceParams* customData, std::function<void(bool)> rewardCallback);
  // Not part of this variant; nothing calls them.
  std::optional<AdConfigInfo> GetAdUnitId(double revenue) override;
  void LoadAd(const AdConfigInfo& config, LoadState kind) override;

 private:
  void Subscribe();
  void OnLoaded(const std::string& unit, const platform::AdInfo& info);
  void OnLoadFailed(const std::string& unit, const platform::AdError& error);
  void AfterShow(const std::string& unit);

  RewardedShow show;
  bool m_BaseRequestOut = false;
  bool m_RetryAtOnce = false;
};

}  // namespace Dorvane
