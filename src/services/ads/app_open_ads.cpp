/*
 * Hooks the mediation service's app-open events when constructed, then requests the first ad.
 * After that the events drive the cycle: a hidden or failed display requests the next ad at once,
 * and a failed load requests one after a growing delay. The handlers also keep AdsImpl::AdShown in
 * step with the screen and pass lifecycle reports to analytics.
 */
#include "services/ads/app_open_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/ports.h"
#include "services/ads/ads_impl.h"
#include "services/ads/rewarded_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
constexpr int kMaxBackoffPower = 6;
platform::MediationService& Mediation() { return *platform::Ports::Get().mediation; }
}  // namespace

AppOpenAds::AppOpenAds(std::string base) : baseAdId(std::move(base)) {
  // The handlers are appended and not taken out again here, and several hold this, so the object
  // must stay alive for as long as these events can fire.
  platform::AdEvents& e = Mediation().AppOpen();
  e.hidden.push_back([this](auto& u, auto& i) {
    AdsImpl::AdShown = false;
    DorvLogger::Logf(TAG, "OnAppOpenHiddenEvent: id-{}, revenue-{}, network-{}", u, i.revenue, i.networkName);
    ReportLifecycle(AdLifecycle::Dismiss, i, {}, false);
    LoadAd();
  });
  e.revenuePaid.push_back([](auto& u, auto& i) {
    DorvLogger::Logf(TAG, "OnAppOpenRevenuePaidEvent: id-{}, revenue-{}, network-{}", u, i.revenue,
                     i.networkName);
    ReportLifecycle(AdLifecycle::RevenuePaid, i, {}, false);
  });
  e.loaded.push_back([this](auto& u, auto& i) {
    DorvLogger::Logf(TAG, "OnAppOpenLoadedEvent: id-{}, revenue-{}, network-{}", u, i.revenue, i.networkName);
    // A filled request ends the run of failures, so the next failure starts again from the
    // shortest delay.
    retryAttempt = 0;
    EventManager::TriggerAdRequestEvent("ad_filled", "APPOPEN", u, kRequestType);
  });
  e.loadFailed.push_back([this](auto& u, auto& err) {
    DorvLogger::Logf(TAG, "OnAppOpenLoadFailedEvent: id-{}, code-{}, message-{}", u, err.code, err.message);
    EventManager::TriggerAdRequestEvent("ad_request_failed", "APPOPEN", u, kRequestType);
    // The count goes up before the delay is computed: the first failure waits 2, the second 4, and
    // from the sixth on the wait stays at 64, because the power is capped at 6.
    ++retryAttempt;
    StatusManager::Invoke([this] { LoadAd(); },
                          static_cast<float>(std::pow(2.0, std::min(kMaxBackoffPower, retryAttempt))));
  });
  e.clicked.push_back([](auto& u, auto& i) {
    DorvLogger::Logf(TAG, "OnAppOpenClickedEvent: id-{}, revenue-{}, network-{}", u, i.revenue,
                     i.networkName);
  });
  e.displayed.push_back([](auto& u, auto& i) {
    AdsImpl::AdShown = true;
    DorvLogger::Logf(TAG, "OnAppOpenDisplayedEvent: id-{}, revenue-{}, network-{}", u, i.revenue,
                     i.networkName);
  });
  e.displayFailed.push_back([this](auto& u, auto& err, auto& i) {
    // A display failure also clears the flag, so a show that did not come up is not taken for an
    // ad on screen.
    AdsImpl::AdShown = false;
    DorvLogger::Logf(TAG, "OnAppOpenDisplayFailedEvent: id-{}, revenue-{}, network-{}, code-{}, message-{}",
                     u, i.revenue, i.networkName, err.code, err.message);
    ReportLifecycle(AdLifecycle::DisplayFailed, i, {}, false, err.message);
    LoadAd();
  });
  // The first request comes after the handlers are registered, so its answer cannot be missed.
  LoadAd();
}

void AppOpenAds::LoadAd() {
  EventManager::TriggerAdRequestEvent("ad_request", "APPOPEN", baseAdId, kRequestType);
  Mediation().LoadAppOpen(baseAdId);
}

bool AppOpenAds::IsAppOpenAdReady() const { return Mediation().IsAppOpenReady(baseAdId); }

bool AppOpenAds::ShowAppOpenAd(const std::string& placement, const ServiceParams* customData) {
  if (!IsAppOpenAdReady()) {
    SendNoAdPair("APPOPEN", placement);
    return false;
  }
  // The event needs the ad's unit and network, so it is skipped when the service has no info for
  // the unit; the show goes ahead either way.
  if (std::optional<platform::AdInfo> info = Mediation().GetAdInfo(baseAdId))
    AnalyticsManager::SendEvent("ad_show", ServiceParams{{"ad_format", "APPOPEN"},
                                                         {"ad_unit_id", info->unitId},
                                                         {"ad_placement", placement},
                                                         {"ad_platform", info->networkName}});
  Mediation().ShowAppOpen(baseAdId, placement, AdsImpl::CustomDataJson(customData));
  // True means the show was handed to the service. A failure to display arrives later through
  // displayFailed.
  return true;
}

}  // namespace Dorvane
