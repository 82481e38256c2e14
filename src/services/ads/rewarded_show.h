#pragma once
// Follows one rewarded ad on screen for either rewarded waterfall: it keeps
// the reward asked for and whether it was earned, reports the ad's lifecycle
// and hands the result to the caller. Each rewarded waterfall owns one.
#include <functional>
#include <string>

#include "platform/ads_port.h"

namespace Dorvane {

class RewardedShow {
 public:
  // What the waterfall does once the ad on `unit` is closed or failed to show.
  using AfterShow = std::function<void(const std::string& unit)>;

  // Listens to the on-screen events; afterShow runs last on hide and on display failure.
  void Subscribe(platform::AdEvents& events, AfterShow afterShow);
  // Starts following a show with the serialised reward and the caller's result callback.
  void Begin(std::string rewardData, std::function<void(bool)> callback);

 private:
  void OnHidden(const std::string& unit, const platform::AdInfo& info);
  void OnDisplayFailed(const std::string& unit, const platform::AdError& error, const platform::AdInfo& info);

  AfterShow afterShow;
  std::function<void(bool)> rewardCallback;
  std::string rewardData;
  bool isRewardReceived = false;
};

}  // namespace Dorvane
