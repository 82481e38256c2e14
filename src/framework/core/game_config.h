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

inline bool Product() { return BuildSettings::Get().Product; }
inline bool ShowLog() { return BuildSettings::Get().ShowLog; }
inline bool UseTestConfig() { return BuildSettings::Get().UseTestConfig; }
inline const std::string& TermsUrl() { return BuildSettings::Get().TermsUrl; }
inline const std::string& PrivacyUrl() { return BuildSettings::Get().PrivacyUrl; }
}  // namespace GameConfig
