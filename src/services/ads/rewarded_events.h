#pragma once
// Reports shared by the rewarded and app-open units: the refusal pair and
// the lifecycle reports of an ad on screen.
#include <string>

#include "platform/ads_port.h"
#include "services/analytics/event_manager.h"

namespace Dorvane {

void SendNoAdPair(const char* format, const std::string& placement);

inline void ReportLifecycle(AdLifecycle what, const platform::AdInfo& info, const std::string& rewardData,
                            bool received, const std::string& failReason = {}) {
  EventManager::TriggerAdLifecycleEvent(what, info.unitId, info.networkName, info.format, info.placement,
                                        info.waterfallName, rewardData, received, info.revenue, failReason);
}

}  // namespace Dorvane
