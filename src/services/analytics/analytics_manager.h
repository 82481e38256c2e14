#pragma once
// The one door through which the game sends analytics. It fans each call out
// to the platforms that are ready; events sent while none is ready wait in a
// stored cache and go out, in order, when the analytics service is ready.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "services/analytics/facebook_platform.h"
#include "services/dorv_event_handler.h"

namespace Dorvane {

// One event that waited in the stored cache for a ready platform.
struct CachedEvent {
  std::string eventName;
  ServiceParams parameters;
};

class AnalyticsManager {
 public:
  static constexpr const char* CACHED_EVENT_KEY = "dorvane_event_cache_key";

  // The calls are static; the instance only lets callers write Instance().X.
  static AnalyticsManager& Instance();

  // onFailed runs once if the analytics service can never become ready.
  static void Initialize(std::function<void()> onInitializeComplete, std::function<void()> onFailed = {});
  static bool IsInitialized() { return !m_platforms.empty(); }
  static void SendEvent(const std::string& eventName);
  static void SendEvent(const std::string& eventName, ServiceParams parameters);
  // The one-value form: the value goes under "param".
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, ServiceParams>)
  static void SendEvent(const std::string& eventName, const T& value) {
    SendValue(eventName, json::Value(value));
  }
  static void EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                   const std::string& cart);
  static void SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                    const std::string& cart);
  static void Purchase(const std::string& transactionId, const std::string& productId,
                       const std::string& productName, double price, const std::string& cart,
                       const std::string& currency);
  static void UserProperty(const std::string& name, const std::string& value);
  static void SetUserId(const std::string& userId);
  static void SendDailyRewardVideoEvent();
  static void SendDailyInterstitialEvent();

  // A test's fresh process.
  static void ResetProcess();
  // Hears every event handed to the facade, as it is handed (tests listen).
  static inline std::function<void(std::string_view name, const ServiceParams& params)> sink;

 private:
  static void Dispatch(const std::string& eventName, ServiceParams parameters);
  static void SendValue(const std::string& eventName, const json::Value& value);
  static void CacheEvent(const std::string& eventName, const ServiceParams& parameters);
  static void Replay();

  static inline std::vector<AnalyticsPlatform*> m_platforms;
  static inline std::unique_ptr<AnalyticsPlatform> m_firebasePlatform;
  static inline std::unique_ptr<FacebookPlatform> m_facebookPlatform;
  static inline bool isInitializing = false;
};

}  // namespace Dorvane
using Dorvane::AnalyticsManager;
