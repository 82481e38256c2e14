#pragma once
// The first rewarded waterfall, built when the remote value picks it. It
// loads through the mediation service over the base unit and the rewarded
// floors, skips units that already hold an ad, climbs one floor per chain,
// keeps a cache, shows the best ad and hands the reward result back.
#include <functional>

#include "platform/ads_port.h"
#include "services/ads/ads_impl.h"
#include "services/ads/base_ads.h"
#include "services/ads/rewarded_show.h"

namespace Dorvane {

class RewardedAds : public BaseAds {
 public:
  static constexpr const char* TAG = "DorvAdsRewarded";

  RewardedAds(std::string baseAdId, const std::vector<AdConfigInfo>* adsInfoList);

  bool IsRewardedAvailable() const;
  bool ShowRewardedVideo(const std::string& placement, const RewardList* rewardList,
                         const ServiceParams* customData, std::function<void(bool)> rewardCallback);
  std::optional<AdConfigInfo> GetAdUnitId(double revenue) override;
  void LoadAd(const AdConfigInfo& config, LoadState kind) override;
  using BaseAds::LoadAd;
  bool ShouldRequest() const;
  std::optional<AdConfigInfo> GetBaseAdUnit() const;
  void RectifyMistake();
  static std::string SerializeRewardList(const RewardList* rewardList);

 private:
  bool Ready(const std::string& unit) const;
  void Subscribe();
  void RequestMore();
  bool ShowUnit(const std::string& unit, const std::string& placement, const ServiceParams* customData);
  void OnLoaded(const std::string& unit, const platform::AdInfo& info);
  void OnLoadFailed(const std::string& unit, const platform::AdError& error);

  RewardedShow show;
};

}  // namespace Dorvane
