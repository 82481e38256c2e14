/*
 * Enum values double as indexes into the name tables beside them, and those names are what
 * analytics events carry. The settings struct is filled through its setters, handed to
 * AdManager::Initialize and moved on into the back-end, where empty unit ids switch formats off.
 * The daily counters have no state of their own: they read and write stored preferences directly.
 */
#pragma once
// The vocabulary that the whole ad layer shares: formats, results,
// placements, event parameter names, constants and the start-up settings.
#include <cstdint>
#include <string>

#include "engine/store/prefs.h"

namespace Dorvane {

// The numbers index kNames in Name(AdFormat), so a new format needs its name at the same position
// in that table.
enum class AdFormat { INTER = 0, REWARDED = 1, BANNER = 2, APPOPEN = 3 };
enum class AdResult { NotInitialize = 0, NoAd = 1, RemovedAd = 2, Failed = 3, Break = 4, Success = 5 };

inline const char* Name(AdFormat f) {
  constexpr const char* kNames[] = {"INTER", "REWARDED", "BANNER", "APPOPEN"};
  return kNames[static_cast<int>(f)];
}
// There is no range check: r must be one of the six enumerators, as a cast from another integer
// would read outside the table.
inline const char* Name(AdResult r) {
  constexpr const char* kNames[] = {"NotInitialize", "NoAd", "RemovedAd", "Failed", "Break", "Success"};
  return kNames[static_cast<int>(r)];
}

struct AdPlacement {
  enum class Reward {
    Revive,
    Highlight,
    Shuffle,
    Hint,
    Bomb,
    Daily,
    DoubleReward,
    RelaxDoubleReward,
    Feat,
    Pause,
    FeedFish,
    Life,
    ShopDiamond,
    Turtle
  };
  enum class Interstitital {
    Level_Success,
    Level_Fail_Retry,
    Level_Success_Retry,
    Daily_Fail_Retry,
    Daily_Level_Retry,
    Daily_Level_Success,
    Setting_Retry,
    Level_List,
    Revive,
    Back_Game
  };
  // The table follows the order of Reward, from Revive at 0 to Turtle at 13. Inserting a value in
  // the middle of one list but not the other would shift every later name.
  static const char* Name(Reward r) {
    constexpr const char* kNames[] = {"Revive",   "Highlight",    "Shuffle",           "Hint",  "Bomb",
                                      "Daily",    "DoubleReward", "RelaxDoubleReward", "Feat",  "Pause",
                                      "FeedFish", "Life",         "ShopDiamond",       "Turtle"};
    return kNames[static_cast<int>(r)];
  }
};

// Inside this struct AdFormat, AdResult and AdPlacement mean these strings and hide the types of
// the same names, so code elsewhere must write the AdParameter:: prefix to get the key.
struct AdParameter {
  static constexpr const char* AdFormat = "ad_format";
  static constexpr const char* AdUnitId = "ad_unit_id";
  static constexpr const char* AdPlatform = "ad_platform";
  static constexpr const char* AdResult = "ad_result";
  static constexpr const char* AdReward = "ad_reward";
  static constexpr const char* AdPlacement = "ad_placement";
  static constexpr const char* AdWaterfall = "ad_waterfall";
  static constexpr const char* FailReason = "fail_reason";
};

struct AdConst {
  static constexpr int64_t CACHE_EXPIRED_TIME = 1800000;
  // The braces take the ad format and the index in the history: "INTER" and 0 give
  // "history_max_INTER_revenue_0".
  static constexpr const char* HISTORY_MAX_REVENUE = "history_max_{}_revenue_{}";
  static constexpr const char* HISTORY_REWARDS_REVENUE = "history_rewards_revenue_csv3";
  static constexpr const char* HISTORY_REWARDS_COUNT = "history_rewards_count_csv3";
  static constexpr const char* DailyInterstitialNumKey = "ShowInterstitialAdNum";
  static constexpr const char* DailyRewardedAdNumKey = "ShowVideoAdNum";

  // Stored counts of the day's interstitial and rewarded shows.
  static int DailyInterstitialNum() { return Prefs::Shared().GetInt(DailyInterstitialNumKey, 0); }
  static void SetDailyInterstitialNum(int n) { Prefs::Shared().SetInt(DailyInterstitialNumKey, n); }
  // A count that was never stored reads as 0.
  static int DailyRewardedAdNum() { return Prefs::Shared().GetInt(DailyRewardedAdNumKey, 0); }
  // This replaces the stored count and does not add to it, so counting one more show means
  // reading, adding one and writing back. No date is looked at here.
  static void SetDailyRewardedAdNum(int n) { Prefs::Shared().SetInt(DailyRewardedAdNumKey, n); }
};

// The ad layer's start-up settings, filled by the boot.
struct AdSdkConfig {
  // AdManager::Initialize overwrites this when a removed-ads choice was made before start-up.
  bool isRemovedAd = false;
  bool isLogged = false;  // the mediation service's verbose log
  bool isPurchased = false;
  std::string storeURL;
  // For the four ad unit ids below, an empty string means that the back-end does not set up that
  // format.
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  std::string appOpenAdUnitId;
  // When this is empty the bidder is not started, and the banner is created without asking it for
  // a bid.
  std::string amazonAppId;     // the banner bidder's app id
  std::string amazonBannerId;  // the banner bidder's slot id
  int bannerPosition = 7;      // bottom centre

  void SetRemovedAds(bool v) { isRemovedAd = v; }
  void SetLog(bool v) { isLogged = v; }
  void SetPurchased(bool v) { isPurchased = v; }
  void SetStoreURL(std::string v) { storeURL = std::move(v); }
  void SetInterstitialAdUnitId(std::string v) { interstitialAdUnitId = std::move(v); }
  void SetRewardedAdUnitId(std::string v) { rewardedAdUnitId = std::move(v); }
  void SetBannerAdUnitId(std::string v) { bannerAdUnitId = std::move(v); }
  void SetAppOpenAdUnitId(std::string v) { appOpenAdUnitId = std::move(v); }
  void SetAmazonAppId(std::string v) { amazonAppId = std::move(v); }
  void SetAmazonBannerId(std::string v) { amazonBannerId = std::move(v); }
  void SetBannerPosition(int v) { bannerPosition = v; }
};

}  // namespace Dorvane
using Dorvane::AdSdkConfig;
