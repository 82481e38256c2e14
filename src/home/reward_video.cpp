/*
 * Keeps the installed ad call in a function-local static and forwards requests to it, warning in
 * the log while it is empty.
 */
#include "home/reward_video.h"

#include "engine/core/log.h"

RewardVideoShow& RewardVideoHook() {
  static RewardVideoShow hook;
  return hook;
}

void ShowRewardedAd(std::string_view placement, RewardVideoHandler handler) {
  if (!RewardVideoHook()) {
    logging::Warn("no rewarded video for {}: the ad layer is not there", placement);
    return;
  }
  RewardVideoHook()(placement, std::move(handler));
}
