#pragma once
// The vocabulary that the whole ad layer shares: formats, results,
// placements, event parameter names, constants and the start-up settings.
#include <cstdint>
#include <string>

namespace Dorvane {

enum class AdFormat { INTER = 0, REWARDED = 1, BANNER = 2, APPOPEN = 3 };
enum class AdResult { NotInitialize = 0, NoAd = 1, RemovedAd = 2, Failed = 3, Break = 4, Success = 5 };

inline const char* Name(AdFormat f) {
  constexpr const char* kNames[] = {"INTER", "REWARDED", "BANNER", "APPOPEN"};
  return kNames[static_cast<int>(f)];
}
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
  static const char* Name(Reward r) {
    constexpr const char* kNames[] = {"Revive",   "Highlight",    "Shuffle",           "Hint",  "Bomb",
                                      "Daily",    "DoubleReward", "RelaxDoubleReward", "Feat",  "Pause",
                                      "FeedFish", "Life",         "ShopDiamond",       "Turtle"};
    return kNames[static_cast<int>(r)];
  }
};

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
  static constexpr const char* HISTORY_MAX_REVENUE = "history_max_{}_revenue_{}";
  static constexpr const char* HISTORY_REWARDS_REVENUE = "history_rewards_revenue_csv3";
  static constexpr const char* HISTORY_REWARDS_COUNT = "history_rewards_count_csv3";
  static constexpr const char* DailyInterstitialNumKey = "ShowInterstitialAdNum";
  static constexpr const char* DailyRewardedAdNumKey = "ShowVideoAdNum";
};

// The ad layer's start-up settings, filled by the boot.
struct AdSdkConfig {
  std::string headerBiddingAppId;     // the banner bidder's app id
  std::string headerBiddingBannerId;  // the banner bidder's slot id
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string bannerUnit;
  int bannerPosition = 7;  // bottom centre
  std::string storeUrl;
  bool logging = false;  // the mediation service's verbose log
  std::string appOpenUnit;
  bool isRemovedAd = false;
  bool isPurchased = false;

  void SetRemovedAds(bool v) { isRemovedAd = v; }
  void SetLog(bool v) { logging = v; }
  void SetPurchased(bool v) { isPurchased = v; }
  void SetStoreURL(std::string v) { storeUrl = std::move(v); }
  void SetInterstitialAdUnitId(std::string v) { interstitialUnit = std::move(v); }
  void SetRewardedAdUnitId(std::string v) { rewardedUnit = std::move(v); }
  void SetBannerAdUnitId(std::string v) { bannerUnit = std::move(v); }
  void SetAppOpenAdUnitId(std::string v) { appOpenUnit = std::move(v); }
  void SetBidderAppId(std::string v) { headerBiddingAppId = std::move(v); }
  void SetBidderBannerId(std::string v) { headerBiddingBannerId = std::move(v); }
  void SetBannerPosition(int v) { bannerPosition = v; }
};

}  // namespace Dorvane
using Dorvane::AdSdkConfig;
