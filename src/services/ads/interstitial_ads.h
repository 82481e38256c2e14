#pragma once
// The interstitial waterfall. It drives the interstitial manager, which
// loads, holds and shows the ads and calls back by event name from a thread
// of its own; the waterfall decides which unit to request and when, keeps its
// list of the ads the manager holds, drops ads older than 30 minutes and
// chooses which to show. The back-end builds one.
#include <functional>
#include <map>
#include <string>

#include "platform/ads_port.h"
#include "services/ads/base_ads.h"
#include "services/service_params.h"

namespace Dorvane {

struct DorvAdError {
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
  std::string mediatedNetworkErrorMessage;
  int64_t latencyMillis = 0;
  std::string waterfall;

  void Describe(json::Fields& f) {
    f("code", code);
    f("message", message);
    f("mediatedNetworkErrorCode", mediatedNetworkErrorCode);
    f("mediatedNetworkErrorMessage", mediatedNetworkErrorMessage);
    f("latencyMillis", latencyMillis);
    f("waterfall", waterfall);
  }
};

class InterstitialAds : public BaseAds {
 public:
  static constexpr const char* TAG = "DorvAdsInter";
  static constexpr float kSweepSeconds = 300.f;
  static constexpr int kMaxWinners = 2;
  static constexpr size_t kMaxCached = 3;

  InterstitialAds(std::string baseAdId, const std::vector<AdConfigInfo>* adsInfoList);

  bool IsInterstitialReady() const;
  bool ShowInterstitial(const std::string& placement, const ServiceParams* customData);
  std::optional<AdConfigInfo> GetAdUnitId(double revenue) override;
  void LoadAd(const AdConfigInfo& config, LoadState kind) override;
  using BaseAds::LoadAd;
  bool ShouldRequest() const;
  void SetWinner();
  void CheckCacheExpired();
  bool IsLoading() const { return isLoadingAd; }

  void OnInterstitialAdLoadedEvent(const std::string& adJson);
  void OnInterstitialAdLoadFailedEvent(const std::string& unitId, const std::string& errorJson);
  void OnInterstitialAdDisplayedEvent(const std::string& adJson);
  void OnInterstitialAdDisplayFailedEvent(const std::string& adJson, const std::string& errorJson);
  void OnInterstitialAdHiddenEvent(const std::string& adJson);
  void OnInterstitialAdClickedEvent(const std::string& adJson);
  void OnInterstitialAdRevenuePaidEvent(const std::string& adJson);

  // The manager's callbacks by name; hands over to the main thread.
  static void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                       const std::string& args1);
  static void ResetStatics();
  // The manager's JSON; an unreadable text is logged and gives none.
  static std::optional<DorvAdInfo> DeserializeAdInfo(const std::string& adJson);
  static std::optional<DorvAdError> DeserializeAdError(const std::string& errorJson);

 private:
  using Handler = std::function<void(const std::string&, const std::string&)>;
  static std::map<std::string, std::vector<Handler>>& Handlers();
  void Subscribe();
  void RequestMore();

  std::string waterfallConfig;
  std::string topConfig;
  double requestedEcpm = 0;
  std::vector<AdPtr> cachedAdList;
};

}  // namespace Dorvane
