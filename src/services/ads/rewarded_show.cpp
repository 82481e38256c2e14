/*
 * Turns the mediation's display events into reports and a yes-or-no result for the caller. Begin
 * stores the reward data and the callback before the ad is shown; a reward event only raises a
 * flag. OnHidden or OnDisplayFailed then reports the outcome, runs the callback and lets the
 * waterfall go on through afterShow.
 */
#include "services/ads/rewarded_show.h"

#include "services/ads/ads_impl.h"
#include "services/ads/rewarded_events.h"
#include "services/dorv_logger.h"

namespace Dorvane {
namespace {
constexpr const char* TAG = "DorvAdsRewarded";
}  // namespace

void RewardedShow::Subscribe(platform::AdEvents& e, AfterShow after) {
  // OnHidden and OnDisplayFailed call this without a check, so it must not be empty.
  afterShow = std::move(after);
  e.displayFailed.push_back([this](auto& u, auto& err, auto& i) { OnDisplayFailed(u, err, i); });
  e.hidden.push_back([this](auto& u, auto& i) { OnHidden(u, i); });
  e.clicked.push_back([](auto& u, auto& i) {
    DorvLogger::Logf(TAG, "OnRewardedAdClickedEvent: id-{}, revenue-{}, network-{}", u, i.revenue,
                     i.networkName);
  });
  e.displayed.push_back([](auto& u, auto& i) {
    AdsImpl::AdShown = true;
    DorvLogger::Logf(TAG, "OnRewardedAdDisplayedEvent: id-{}, revenue-{}, network-{}", u, i.revenue,
                     i.networkName);
  });
  e.rewardReceived.push_back([this](auto& u, auto& i) {
    DorvLogger::Logf(TAG, "OnRewardedAdReceivedRewardEvent: id-{}, revenue-{}, network-{}", u, i.revenue,
                     i.networkName);
    isRewardReceived = true;
  });
  e.revenuePaid.push_back([this](auto& u, auto& i) {
    DorvLogger::Logf(TAG, "OnAdRevenuePaidEvent: id-{}, revenue-{}, network-{}", u, i.revenue, i.networkName);
    // The false carries no meaning here: the RevenuePaid branch of EventManager uses neither the
    // reward data nor the received flag.
    ReportLifecycle(AdLifecycle::RevenuePaid, i, rewardData, false);
  });
}

void RewardedShow::Begin(std::string data, std::function<void(bool)> callback) {
  rewardCallback = std::move(callback);
  // Cleared so that a reward from an earlier show cannot count for this one.
  isRewardReceived = false;
  rewardData = std::move(data);
}

void RewardedShow::OnHidden(const std::string& unit, const platform::AdInfo& info) {
  AdsImpl::AdShown = false;
  DorvLogger::Logf(TAG, "OnRewardedAdHiddenEvent: id-{}, revenue-{}, network-{}", unit, info.revenue,
                   info.networkName);
  ReportLifecycle(AdLifecycle::Dismiss, info, rewardData, isRewardReceived);
  // The report and the callback both read the flag, so the reset has to stay below them. afterShow
  // may request the next ad, and runs last.
  if (rewardCallback) rewardCallback(isRewardReceived);
  isRewardReceived = false;
  afterShow(unit);
}

void RewardedShow::OnDisplayFailed(const std::string& unit, const platform::AdError& error,
                                   const platform::AdInfo& info) {
  AdsImpl::AdShown = false;
  DorvLogger::Logf(TAG, "OnRewardedAdDisplayFailedEvent: id-{}, revenue-{}, network-{}, code-{}, message-{}",
                   unit, info.revenue, info.networkName, error.code, error.message);
  ReportLifecycle(AdLifecycle::DisplayFailed, info, rewardData, false, error.message);
  if (rewardCallback) rewardCallback(false);
  afterShow(unit);
}

}  // namespace Dorvane
