/*
 * Keeps the hook in a function-local static, so that it exists from the first call, and falls back
 * to onClick, then onClose.
 */
#include "home/reward_pop_hook.h"

std::function<void(RewardPopRequest)>& RewardPopHook() {
  static std::function<void(RewardPopRequest)> hook;
  return hook;
}

void ShowRewardPop(RewardPopRequest request) {
  if (RewardPopHook()) return RewardPopHook()(std::move(request));
  if (request.onClick) request.onClick();
  if (request.onClose) request.onClose();
}
