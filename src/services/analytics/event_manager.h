#pragma once
// Turns the ad layer's reports and the store's purchases into analytics
// events, and runs the remotely configured conversion rules over paid ad
// revenue and paid full-screen ad counts. Not the game's event bus.
#include <string>

#include "services/analytics/event_config.h"

namespace Dorvane {

class EventManager {
 public:
  static void InitializeEventConfig();
  static bool CheckEventConfig(const EventConfig& config);
  static void TriggerAccrueEvent(AccrueEventId id);
  static void TriggerTcpaEvent(double value);
  static void TriggerTroasEvent(double value);
  static void TriggerFullscreenIAPEvent(double revenue, const std::string& currency, bool isPurchase);
  static void TriggerAdRequestEvent(const std::string& event_name, const std::string& format,
                                    const std::string& waterfallConfig, const std::string& requestType);
  // requestType without a value (the third rewarded variant's reports).
  static void TriggerAdRequestEventNoType(const std::string& event_name, const std::string& format,
                                          const std::string& waterfallConfig);
  static void TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const std::string& unitId,
                                      const std::string& source, const std::string& format,
                                      const std::string& placement, const std::string& waterfall,
                                      const std::string& rewardData, bool isRewardReceived, double revenue,
                                      const std::string& failReason);
  // Forgets the loaded rules (a test's fresh process).
  static void ResetRules();

 private:
  static void HandleDisplayFailedEvent(const std::string& unitId, const std::string& source,
                                       const std::string& format, const std::string& placement,
                                       const std::string& waterfall, const std::string& rewardData,
                                       const std::string& failReason);
  static void HandleAdRevenuePaidEvent(const std::string& unitId, const std::string& source,
                                       const std::string& format, const std::string& placement,
                                       const std::string& waterfall, double revenue);
  static void HandleDismissEvent(const std::string& unitId, const std::string& source,
                                 const std::string& format, const std::string& placement,
                                 const std::string& waterfall, const std::string& rewardData,
                                 bool isRewardReceived);
  static void RunRevenueRules(EventType type, double value);
};

}  // namespace Dorvane
