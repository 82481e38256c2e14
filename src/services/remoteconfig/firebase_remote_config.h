#pragma once
// The system's view of the remote-configuration service: default values for
// every key it reads (the service layer's merged with the game's), one fetch
// and activation per start, and typed readers that always answer.
#include <cstdint>
#include <functional>
#include <string>

#include "services/service_params.h"

namespace Dorvane {

class FirebaseRemoteConfig {
 public:
  // Asks the game for its defaults at once (OnDefaultRemoteConfigEvent).
  static void Initialization(const std::string& defaultAdsConfig = {},
                             std::function<void()> initializeCallback = {});
  static void FetchDataAsync();

  static int64_t GetLongValue(const std::string& key);
  static bool GetBoolValue(const std::string& key);
  static std::string GetStringValue(const std::string& key);
  static double GetDoubleValue(const std::string& key, double defaultValue);
  // Whether the key has a remote value or a registered default.
  static bool HasValue(const std::string& key);
  // Shorter spellings that game code uses; the fallback answers for a key
  // that has neither a remote value nor a registered default.
  static int64_t GetLong(const std::string& key, int64_t fallback = 0) {
    return HasValue(key) ? GetLongValue(key) : fallback;
  }
  static std::string GetString(const std::string& key, const std::string& fallback = {}) {
    return HasValue(key) ? GetStringValue(key) : fallback;
  }

  static int64_t RewardedAdCsConfig() { return GetLongValue("rewarded_ad_cs_config"); }
  static std::string UpgradeConfig() { return GetStringValue("app_upgrade_config"); }
  static std::string DistributionConfig() { return GetStringValue("app_distribution_config"); }
  static int64_t FullscreenIAP() { return GetLongValue("daily_fullscreen_iap"); }
  static std::string tCPA() { return GetStringValue("ads_tcpa_config"); }
  static std::string tROAS() { return GetStringValue("ads_troas_config"); }
  static std::string Accrue() { return GetStringValue("count_event_config"); }
  static std::string TopAdConfig() { return GetStringValue("ads_config_info"); }
  static bool IsBannerEnabled() { return GetBoolValue("banner_enable"); }

  // The built-in defaults, in their order.
  static ServiceParams BuiltInDefaults();
};

}  // namespace Dorvane
