#pragma once
// One loaded ad, the floors configuration of the remote value
// "ads_config_info", and the kinds of waterfall requests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Dorvane {

struct DorvAdInfo {
  std::string adUnitId;
  double revenue = 0;
  std::string networkName;
  std::string placement;
  std::string adFormat;
  std::string waterfall;
  int64_t cacheTime = 0;
  bool isWinner = false;
  std::string requestType;

  void Describe(json::Fields& f) {
    f("adUnitId", adUnitId);
    f("revenue", revenue);
    f("networkName", networkName);
    f("placement", placement);
    f("adFormat", adFormat);
    f("waterfall", waterfall);
    f("cacheTime", cacheTime);
  }
};
// The cache, a chain and the waiting base ad share the same ad objects, so
// marking a winner marks the cached ad.
using AdPtr = std::shared_ptr<DorvAdInfo>;

struct AdConfigInfo {
  std::string aid;
  double ecpm = 0;
  std::string keywords;

  void Describe(json::Fields& f) {
    f("aid", aid);
    f("ecpm", ecpm);
    f("keywords", keywords);
  }
};

// Floors listed from the highest eCPM to the lowest.
struct TopAdConfig {
  std::optional<std::vector<AdConfigInfo>> interstitial;
  std::optional<std::vector<AdConfigInfo>> rewarded;

  void Describe(json::Fields& f) {
    f("interstitial", interstitial);
    f("rewarded", rewarded);
  }
};

enum class LoadState { WIN = 0, BASE = 1, TOP = 2 };
inline const char* Name(LoadState s) {
  constexpr const char* kNames[] = {"WIN", "BASE", "TOP"};
  return kNames[static_cast<int>(s)];
}

}  // namespace Dorvane
