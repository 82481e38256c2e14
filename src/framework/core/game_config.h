#pragma once
// What kind of build this is and its settings, from the packed file
// "BuildSettings" (an overlay may replace it), plus the game's named
// constants. Test mode is an odd last digit of the version.
#include <string>
#include <vector>

#include "engine/core/json.h"

struct BuildSettings {
  std::string Version = "1.0.2";
  bool Product = true;  // false: the debug facilities exist
  bool ShowLog = true;
  bool UseTestConfig = true;  // the configured language, not the device's
  std::string ProductName = "Lumbrel";
  std::string AppId;
  std::string TermsUrl;
  std::string PrivacyUrl;
  std::string FeedbackMail;
  std::string StorePage;
  std::string StoreAppsUrl;
  std::vector<std::string> TimeServers;
  std::string InterstitialUnit;
  std::string RewardedUnit;
  std::string BannerUnit;
  std::string AppOpenUnit;
  std::string AdSdkKey;
  std::string AnalyticsToken;
  std::string AttributionToken;
  std::string PurchaseEventToken;  // the attribution event of a purchase
  std::string SocialAppId;         // the social network's app id, for attribution
  std::string BidderAppId;         // the header-bidding partner's app id
  std::string BidderBannerUnit;    // its banner slot

  void Describe(json::Fields& f);

  // Read on first use; Reload reads the file again (after an overlay change).
  static const BuildSettings& Get();
  static void Reload();
  // Odd last digit of the version; a last character that is no digit is 0.
  static bool VersionIsTest(const std::string& version);
};

namespace GameConfig {
inline constexpr int RecoverLifePowerSeconds = 1800;
inline constexpr int FishBankFullDiamond = 50;
inline constexpr int FishBankTakeDiamond = 30;
inline constexpr bool ElevatorSwitch = true;
inline constexpr const char* AdError = "Sorry, a video isn't available at this time.";
inline constexpr const char* QualityAdRevenueUser = "QualityAdRevenueUser";
inline constexpr const char* CurrentDate = "CurrentDate";
inline constexpr const char* CurrentActivteDate = "CurrentActivteDate";
inline constexpr const char* GameCount = "GameCount";
inline constexpr const char* FirstOpenReport = "FirstOpenReport";
inline constexpr const char* FishTag = "Fish";

// Store links and attribution and ad-counter names that nothing reads.
inline constexpr const char* URL_AppStore = "";
inline constexpr const char* URL_GoogleStore = "";
inline constexpr const char* SessionCountry = "SessionCountry";
inline constexpr const char* SessionInstallTime = "SessionInstallTime";
inline constexpr const char* SessionAdId = "SessionAdId";
inline constexpr const char* SessionPlatform = "SessionPlatform";
inline constexpr const char* SessionPackage = "SessionPackage";
inline constexpr const char* SessionInstallSite = "SessionInstallSite";
inline constexpr const char* SessionInstallNetwork = "SessionInstallNetwork";
inline constexpr const char* SessionKoCompaign = "SessionKoCompaign";
inline constexpr const char* SessionCampaignIdOrAdId = "SessionCampaignIdOrAdId";
inline constexpr const char* SessionInstallCreative = "SessionInstallCreative";
inline constexpr const char* SessionNetworkCampaign = "SessionNetworkCampaign";
inline constexpr const char* LogInstall = "LogInstall";
inline constexpr const char* AttrCache = "AttrCache";
inline constexpr const char* InterstitialTotalCount = "InterstitialTotalCount";
inline constexpr const char* RewardedTotalCount = "RewardedTotalCount";
inline constexpr const char* ParameterCurrency = "";
inline constexpr const char* ParameterValue = "";

// Labels of a project, pools and shop-item prefixes that the game doesn't use.
inline constexpr const char* Project_Name = "Lumbrel";
inline constexpr const char* SpawnPoolName = "SpawnPool";
inline constexpr const char* SimplePoolName = "SimplePool";
inline constexpr const char* ShopItem_Fish = "ShopItem_Fish";
inline constexpr const char* ShopItem_Decoration = "ShopItem_Decoration";
inline constexpr const char* Pool_Decoration = "Pool_Decoration";

inline bool Product() { return BuildSettings::Get().Product; }
inline bool ShowLog() { return BuildSettings::Get().ShowLog; }
inline bool UseTestConfig() { return BuildSettings::Get().UseTestConfig; }
inline const std::string& TermsUrl() { return BuildSettings::Get().TermsUrl; }
inline const std::string& PrivacyUrl() { return BuildSettings::Get().PrivacyUrl; }
}  // namespace GameConfig
