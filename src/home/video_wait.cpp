#include "home/video_wait.h"

#include <memory>
#include <string>

#include "framework/ui/ui_manager.h"
#include "services/ads/ad_manager.h"
#include "services/status_manager.h"

namespace {
constexpr float kPollSeconds = 0.25f;
constexpr float kMostWaitSeconds = 4.f;

using Dorvane::AdManager;

struct PendingVideo {
  std::string placement;
  RewardVideoHandler handler;
  float waited = 0.f;
};

bool& Waiting() {
  static bool waiting = false;
  return waiting;
}

// Once a video is there, or the wait is over, the show goes ahead; a show
// with nothing ready is the ad layer's usual refusal.
void Poll(std::shared_ptr<PendingVideo> wait) {
  if (AdManager::IsRewardAdReady() || wait->waited >= kMostWaitSeconds) {
    Waiting() = false;
    AdManager::ShowRewardedAd(wait->placement, std::move(wait->handler));
    return;
  }
  AdManager::RequestRewardedAd();
  wait->waited += kPollSeconds;
  Dorvane::StatusManager::Invoke([wait] { Poll(wait); }, kPollSeconds);
}
}  // namespace

void ShowRewardedWhenReady(std::string_view placement, RewardVideoHandler handler) {
  // An ad layer that has not started (no consent yet) refuses as it always
  // does; so does one with a video ready, which shows it.
  if (!AdManager::IsInited() || AdManager::IsRewardAdReady()) {
    AdManager::ShowRewardedAd(std::string(placement), std::move(handler));
    return;
  }
  // A second tap while the first waits adds nothing.
  if (Waiting()) return;
  Waiting() = true;
  UIManager::Instance().ShowToast(kVideoLoading);
  Poll(std::make_shared<PendingVideo>(PendingVideo{std::string(placement), std::move(handler)}));
}
