#pragma once
// What the floor waterfalls share: the cache of loaded ads, the floor list,
// a three-entry history of recent revenues kept in stored preferences, the
// marking of winner ads, the choice of the best cached ad, and the request
// type reported with every request. Each waterfall is owned by the back-end.
#include <optional>
#include <string>
#include <vector>

#include "services/ads/dorv_ad_info.h"

namespace Dorvane {

class BaseAds {
 public:
  virtual ~BaseAds() = default;
  virtual std::optional<AdConfigInfo> GetAdUnitId(double revenue) = 0;
  virtual void LoadAd(const AdConfigInfo& config, LoadState kind) = 0;

  // Chooses the unit for a revenue level and requests it.
  void LoadAd(double revenue, LoadState kind);
  void SetHistoryRevenue(const std::string& adFormat, double revenue);
  double GetHistoryMaxRevenue(const std::string& adFormat);
  void SetWinner(const AdPtr& base, const AdPtr& top);
  AdPtr GetOptimalAd() const;
  std::string InitRequestType();

  const std::vector<AdPtr>& Cache() const { return dorvAdsList; }
  const std::vector<double>& History() const { return historyRevenueList; }
  int RetryAttempt() const { return retryAttempt; }

 protected:
  // 2 to the power of the smaller of 6 and the attempt, in seconds.
  static float Backoff(int attempt);

  std::vector<AdPtr> dorvAdsList;
  std::vector<double> historyRevenueList;
  std::vector<AdConfigInfo> adsInfoList;
  std::string baseAdId;
  LoadState loadState = LoadState::WIN;
  int retryAttempt = 0;
  bool isLoadingAd = false;
  AdPtr baseAd;
  std::string requestType;
  int requestLayer = 0;
  int requestStep = 0;
};

}  // namespace Dorvane
