#pragma once
// The service layer's own status: first open, open count, active days and
// paid-ad counts, time tests measured from the first open, the delayed-call
// runner that every retry and sweep uses, and a few device queries. Not the
// game's player-state store of the same short name.
#include <cstdint>
#include <functional>
#include <string>

namespace Dorvane {

struct StatusConst {
  static constexpr const char* AppFirstOpen = "AppFirstOpen";
  static constexpr const char* AppFirstInstallVersion = "AppFirstInstallVersion";
  static constexpr const char* AppOpenCount = "AppOpenCount";
  static constexpr const char* ActiveDaySign = "DorvaneActiveDaySign";
  static constexpr const char* ActiveDays = "DorvaneActiveDays";
  static constexpr const char* Interstitials = "DorvaneInterstitials";
  static constexpr const char* RewardedVideos = "DorvaneRewardedVideos";
  static constexpr const char* SDKVersion = "1.0.8";
};

class StatusManager {
 public:
  static void SessionStart();
  static void UpdateActiveDays();
  static int ActiveDays();
  static int Interstitials();
  static int RewardedAds();
  static bool IsFirstOpen() { return isFirstOpen; }
  static bool InDay(int day);
  static bool InHours(int hours);
  static bool InHoursRange(int beginHours, int endHours);
  static int Hours();
  // Runs fn once after `seconds` of game time, on the main thread.
  static void Invoke(std::function<void()> fn, float seconds);
  static int64_t CurrentTimeMillis();
  static std::string GetCountry();
  static std::string GetIDFV() { return {}; }
  static void Feedback();
  static constexpr bool IsEditor = false;

  // The stored first-open text for a local date-time, and back.
  static std::string EncodeLocal(int64_t ticks);
  // A test's fresh process.
  static void ResetProcess();

 private:
  static bool SecondsSinceFirstOpen(double& seconds);
  static inline bool isInitialized = false;
  static inline bool isFirstOpen = false;
};

}  // namespace Dorvane
