/*
 * Keeps a small stock of full-screen ads by running request chains one load at a time. A chain
 * opens with a unit picked from past revenue, falls back to the base unit if that fails, and after
 * a fill tries a higher floor until the top is reached or a step fails. Its best fill is then
 * marked as winner, and another chain starts if the stock is short. Manager callbacks reach the
 * handlers by name on the main thread and move the chain on. Showing takes an ad out of the stock;
 * closing, display failure and the periodic sweep refill it.
 */
#include "services/ads/interstitial_ads.h"

#include <fmt/format.h>

#include "platform/main_thread.h"
#include "platform/ports.h"
#include "services/ads/ads_impl.h"
#include "services/ads/dorv_max_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_manager.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {

// Identifies a request by unit and keywords together, since two floors may share a unit id. Unit
// "u1" with keywords "high" gives "u1_high", and without keywords "u1_".
std::string ConfigText(const AdConfigInfo& c) { return c.aid + "_" + c.keywords; }

// The one bridge object of the maker's manager class.
DorvMaxAdsManager& Manager() {
  static DorvMaxAdsManager manager;
  return manager;
}

// Forwards the manager's two callback forms to the dispatcher.
class DorvBackgroundCallbackProxy : public DorvMaxAdsManager::DorvBackgroundCallback {
 public:
  void OnEvent(const std::string& function, const std::string& args) override {
    InterstitialAds::HandleBackgroundCallback(function, args, {});
  }
  void OnEvent(const std::string& function, const std::string& args, const std::string& args1) override {
    InterstitialAds::HandleBackgroundCallback(function, args, args1);
  }
};

// The one callback object the manager reports through.
DorvBackgroundCallbackProxy& BackgroundCallback() {
  static DorvBackgroundCallbackProxy callback;
  return callback;
}

// Unreadable callback text is logged and the callback dropped.
template <class T>
std::optional<T> ReadJson(const std::string& text, const char* what) {
  std::string error;
  std::optional<T> v = json::Read<T>(text, &error);
  if (!v) DorvLogger::LogError(InterstitialAds::TAG, fmt::format("unreadable {} dropped: {}", what, error));
  return v;
}

// An attempt without an ad still sends ad_show, followed by its result, so both events count it.
void SendNoAd(const std::string& placement) {
  AnalyticsManager::SendEvent("ad_show", ServiceParams{{"ad_format", "INTER"}, {"ad_placement", placement}});
  AnalyticsManager::SendEvent("ad_result", ServiceParams{{"ad_format", "INTER"},
                                                         {"ad_result", Name(AdResult::NoAd)},
                                                         {"ad_placement", placement}});
}

}  // namespace

// Shared by all instances, and the handlers hold a bare this pointer, so an instance must outlive
// its entries here. A second instance would add a second set, and both would run on each event.
std::map<std::string, std::vector<InterstitialAds::Handler>>& InterstitialAds::Handlers() {
  static std::map<std::string, std::vector<Handler>> handlers;
  return handlers;
}

// Empties the table for every instance; callbacks already posted to the main thread then find no
// handler and do nothing.
void InterstitialAds::ResetStatics() { Handlers().clear(); }

InterstitialAds::InterstitialAds(std::string base, const std::vector<AdConfigInfo>* floors) {
  baseAdId = std::move(base);
  if (floors && !floors->empty()) {
    adsInfoList = *floors;
    topConfig = ConfigText(adsInfoList.front());
  }
  Manager().initialize(DorvLogger::IsVerboseLoggingEnabled(), BackgroundCallback());
  // Handlers go in before the first request, because an event without a handler is dropped.
  Subscribe();
  LoadAd(0, LoadState::WIN);
  StatusManager::Invoke([this] { CheckCacheExpired(); }, kSweepSeconds);
}

void InterstitialAds::Subscribe() {
  auto& h = Handlers();
  // Names are matched letter for letter and their word order is not uniform, so tidying one here
  // would silently cut off its event. Only the two failure events use the second argument, and for
  // a failed load the first one is a unit id, not ad JSON.
  h["OnDorvInterstitialMaxAdLoadedEvent"].push_back(
      [this](auto& a, auto&) { OnInterstitialAdLoadedEvent(a); });
  h["OnDorvMaxInterstitialAdLoadFailedEvent"].push_back(
      [this](auto& a, auto& b) { OnInterstitialAdLoadFailedEvent(a, b); });
  h["OnDorvMaxInterstitialAdDisplayedEvent"].push_back(
      [this](auto& a, auto&) { OnInterstitialAdDisplayedEvent(a); });
  h["OnDorvMaxInterstitialAdDisplayFailedEvent"].push_back(
      [this](auto& a, auto& b) { OnInterstitialAdDisplayFailedEvent(a, b); });
  h["OnDorvMaxInterstitialAdHiddenEvent"].push_back(
      [this](auto& a, auto&) { OnInterstitialAdHiddenEvent(a); });
  h["OnDorvMaxInterstitialAdClickedEvent"].push_back(
      [this](auto& a, auto&) { OnInterstitialAdClickedEvent(a); });
  h["OnDorvMaxAdRevenuePaidEvent"].push_back([this](auto& a, auto&) { OnInterstitialAdRevenuePaidEvent(a); });
}

std::optional<DorvAdInfo> InterstitialAds::DeserializeAdInfo(const std::string& adJson) {
  return ReadJson<DorvAdInfo>(adJson, "ad");
}

std::optional<DorvAdError> InterstitialAds::DeserializeAdError(const std::string& errorJson) {
  return ReadJson<DorvAdError>(errorJson, "error");
}

void InterstitialAds::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                               const std::string& args1) {
  // The strings are captured by copy because the task runs later, when the caller's references may
  // be gone.
  platform::PostToMain([function, args, args1] {
    auto it = Handlers().find(function);
    if (it == Handlers().end()) return;
    // Runs over a copy of the list, so a handler that changes the table cannot invalidate the
    // loop.
    for (const Handler& h : std::vector(it->second)) h(args, args1);
  });
}

// Both scans expect the floors from highest to lowest. Revenue is per impression and ecpm per
// thousand, hence the factor 1000. With floors 20, 10 and 5, a fill of 0.007 counts as 7 and gives
// 10, the lowest floor above it; a fill of 0.03 is above them all and gives the front, 20.
std::optional<AdConfigInfo> InterstitialAds::GetAdUnitId(double revenue) {
  if (adsInfoList.empty()) return AdConfigInfo{baseAdId, 0, {}};
  if (revenue != 0) {
    for (auto it = adsInfoList.rbegin(); it != adsInfoList.rend(); ++it)
      if (it->ecpm > revenue * 1000) return *it;
    return adsInfoList.front();
  }
  // Zero revenue means a chain is opening, so history decides. A best of 0.012 counts as 12 and
  // opens at floor 10, the highest it reaches; 0.003 reaches none and opens at the last, 5.
  // Without history the base unit opens.
  double h = GetHistoryMaxRevenue("INTER");
  if (h == 0) return AdConfigInfo{baseAdId, 0, {}};
  for (const AdConfigInfo& f : adsInfoList)
    if (f.ecpm <= h * 1000) return f;
  return adsInfoList.back();
}

void InterstitialAds::LoadAd(const AdConfigInfo& config, LoadState kind) {
  // One request at a time: a call made during a load is dropped, not queued. The load handlers
  // must therefore clear the flag before they ask again.
  if (isLoadingAd) return;
  isLoadingAd = true;
  loadState = kind;
  waterfallConfig = ConfigText(config);
  // The base unit counts as floor 0, which exempts its fills from the check in the loaded handler
  // that ends a chain.
  requestedEcpm = config.aid == baseAdId ? 0 : config.ecpm;
  requestType = InitRequestType();
  DorvLogger::Logf(TAG, "LoadAd id: {}, keywords: {}, ecpm: {} loadState: {}", config.aid, config.keywords,
                   config.ecpm, Name(kind));
  // Set before the load, and with an empty list for a unit without keywords, so that the previous
  // floor's keywords are not left standing for it.
  platform::Ports::Get().mediation->SetTargetingKeywords(
      config.keywords.empty() ? std::vector<std::string>{} : std::vector{config.keywords});
  EventManager::TriggerAdRequestEvent("ad_request", "INTER", waterfallConfig, requestType);
  Manager().loadInterstitialMaxAds(config.aid);
}

void InterstitialAds::RequestMore() {
  if (ShouldRequest()) LoadAd(0, LoadState::WIN);
}

void InterstitialAds::OnInterstitialAdLoadedEvent(const std::string& adJson) {
  std::optional<DorvAdInfo> read = DeserializeAdInfo(adJson);
  if (!read) return;
  auto ad = std::make_shared<DorvAdInfo>(*read);
  DorvLogger::Logf(TAG,
                   "OnInterstitialAdLoadedEvent: id-{}, revenue-{}, network-{}, loadState-{}, waterfall-{}",
                   ad->adUnitId, ad->revenue, ad->networkName, Name(loadState), ad->waterfall);
  retryAttempt = 0;
  isLoadingAd = false;
  ad->requestType = requestType;
  // The same object goes into the stock and into this chain's list, so the winner mark set through
  // one is seen when ShouldRequest counts the other.
  dorvAdsList.push_back(ad);
  SetHistoryRevenue("INTER", ad->revenue);
  cachedAdList.push_back(ad);
  EventManager::TriggerAdRequestEvent("ad_filled", "INTER", waterfallConfig, requestType);
  // With no floors, or after a fill at the top floor, there is nothing higher to try and the chain
  // ends.
  if (adsInfoList.empty() || waterfallConfig == topConfig) {
    SetWinner();
    return RequestMore();
  }
  // A fill with no revenue, or under its floor, points at no higher floor:
  // asking again would climb nowhere, for ever. The chain ends there.
  std::optional<AdConfigInfo> next = GetAdUnitId(ad->revenue);
  // With floors 20, 10 and 5, a request at 10 filled at 0.012 points to 20 and climbs. Filled at
  // 0.008 it points back to 10, which is not above the floor just asked, so the chain ends.
  if (requestedEcpm > 0 && next && next->ecpm <= requestedEcpm) {
    SetWinner();
    return RequestMore();
  }
  LoadAd(ad->revenue, LoadState::TOP);
}

void InterstitialAds::OnInterstitialAdLoadFailedEvent(const std::string& unitId,
                                                      const std::string& errorJson) {
  std::optional<DorvAdError> error = DeserializeAdError(errorJson);
  // An unreadable error becomes an empty one and handling goes on, because returning here would
  // leave the loading flag set and block later requests.
  if (!error) error = DorvAdError{};
  DorvLogger::Logf(
      TAG, "OnInterstitialAdLoadFailedEvent: id-{}, errorCode-{}, errorMsg-{}, loadState-{}, waterfall-{}",
      unitId, error->code, error->message, Name(loadState), error->waterfall);
  isLoadingAd = false;
  EventManager::TriggerAdRequestEvent("ad_request_failed", "INTER", waterfallConfig, requestType);
  switch (loadState) {
    case LoadState::BASE:
      // Counted up before the delay is computed, so the first wait uses attempt 1; a fill sets it
      // back to 0.
      ++retryAttempt;
      StatusManager::Invoke([this] { RequestMore(); }, Backoff(retryAttempt));
      return;
    case LoadState::TOP:
      // A failed climb still leaves the earlier fills of the chain, and the best of them wins.
      SetWinner();
      return RequestMore();
    case LoadState::WIN:
      // The opening request failed, so the base unit is tried at once, without a wait. Only if
      // that fails too does the backoff start.
      return LoadAd(AdConfigInfo{baseAdId, 0, {}}, LoadState::BASE);
  }
}

void InterstitialAds::SetWinner() {
  AdPtr best;
  // The comparison is strict, so on equal revenue the earlier fill wins. The list is emptied
  // afterwards so that the next chain competes only among its own fills.
  for (const AdPtr& ad : cachedAdList)
    if (!best || ad->revenue > best->revenue) best = ad;
  if (best) best->isWinner = true;
  cachedAdList.clear();
}

// With floors, fewer than two winners is reason enough to ask, however many ads are held: one
// winner among five ads asks again. With two winners, or without floors, the total decides, and
// three ads stop the requests.
bool InterstitialAds::ShouldRequest() const {
  if (!adsInfoList.empty()) {
    int winners = 0;
    for (const AdPtr& ad : dorvAdsList) winners += ad->isWinner ? 1 : 0;
    DorvLogger::Logf(TAG, "winner size {}, cache size {}", winners, dorvAdsList.size());
    if (winners < kMaxWinners) return true;
  }
  return dorvAdsList.size() < kMaxCached;
}

bool InterstitialAds::IsInterstitialReady() const {
  return platform::Ports::Get().mediation->IsInitialized() && Manager().isInterstitialReady();
}

// True means the ad was handed to the manager, not that it appeared; that is reported later by the
// displayed or display-failed event.
bool InterstitialAds::ShowInterstitial(const std::string& placement, const ServiceParams* custom) {
  if (!IsInterstitialReady()) {
    DorvLogger::Log(TAG, "Interstital not ready");
    SendNoAd(placement);
    return false;
  }
  AdPtr ad = GetOptimalAd();
  // Readiness comes from the manager and the choice from our own list, so the first can say yes
  // while the second has nothing to offer.
  if (!ad) {
    SendNoAd(placement);
    return false;
  }
  AnalyticsManager::SendEvent("ad_show", ServiceParams{{"ad_format", "INTER"},
                                                       {"ad_unit_id", ad->adUnitId},
                                                       {"ad_placement", placement},
                                                       {"ad_platform", ad->networkName},
                                                       {"request_type", ad->requestType}});
  // Removed before the show so that it cannot be picked twice; the local pointer keeps it alive
  // for the lines below. The refill waits until the ad closes or fails.
  std::erase(dorvAdsList, ad);
  const std::string customData = AdsImpl::CustomDataJson(custom);
  DorvLogger::Logf(TAG, "ShowInterstitial adunit: {}, placement: {}, customData: {}", ad->adUnitId, placement,
                   customData);
  // The unit id alone would not tell two held ads of one unit apart, so the cache time goes with
  // it, as it does when an ad is destroyed.
  Manager().showInterstitial(ad->adUnitId, ad->cacheTime, placement, customData);
  return true;
}

void InterstitialAds::OnInterstitialAdDisplayedEvent(const std::string& adJson) {
  std::optional<DorvAdInfo> ad = DeserializeAdInfo(adJson);
  if (!ad) return;
  AdsImpl::AdShown = true;
  DorvLogger::Logf(TAG, "OnInterstitialAdDisplayedEvent: id-{}, revenue-{}, network-{}, waterfall-{}",
                   ad->adUnitId, ad->revenue, ad->networkName, ad->waterfall);
}

void InterstitialAds::OnInterstitialAdHiddenEvent(const std::string& adJson) {
  std::optional<DorvAdInfo> ad = DeserializeAdInfo(adJson);
  if (!ad) return;
  AdsImpl::AdShown = false;
  DorvLogger::Logf(TAG, "OnInterstitialAdHiddenEvent: id-{}, revenue-{}, network-{}", ad->adUnitId,
                   ad->revenue, ad->networkName);
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad->adUnitId, ad->networkName, ad->adFormat,
                                        ad->placement, ad->waterfall, {}, false, ad->revenue, {});
  RequestMore();
}

void InterstitialAds::OnInterstitialAdDisplayFailedEvent(const std::string& adJson,
                                                         const std::string& errorJson) {
  std::optional<DorvAdInfo> ad = DeserializeAdInfo(adJson);
  if (!ad) return;
  std::optional<DorvAdError> error = DeserializeAdError(errorJson);
  // A display failure is reported even if its error text cannot be read, with an empty reason.
  const std::string reason = error ? error->message : std::string();
  AdsImpl::AdShown = false;
  DorvLogger::Logf(TAG, "OnInterstitialAdDisplayFailedEvent: id-{}, revenue-{}, network-{}, error-{}",
                   ad->adUnitId, ad->revenue, ad->networkName, reason);
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, ad->adUnitId, ad->networkName,
                                        ad->adFormat, ad->placement, ad->waterfall, {}, false, ad->revenue,
                                        reason);
  RequestMore();
}

void InterstitialAds::OnInterstitialAdRevenuePaidEvent(const std::string& adJson) {
  std::optional<DorvAdInfo> ad = DeserializeAdInfo(adJson);
  // Revenue from the network named here is left out of the lifecycle events.
  if (!ad || ad->networkName == "TrevlinAds") return;
  DorvLogger::Logf(TAG, "OnInterstitialAdRevenuePaidEvent: id-{}, revenue-{}, network-{}, waterfall-{}",
                   ad->adUnitId, ad->revenue, ad->networkName, ad->waterfall);
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad->adUnitId, ad->networkName, ad->adFormat,
                                        ad->placement, ad->waterfall, {}, false, ad->revenue, {});
}

void InterstitialAds::OnInterstitialAdClickedEvent(const std::string& adJson) {
  std::optional<DorvAdInfo> ad = DeserializeAdInfo(adJson);
  if (ad)
    DorvLogger::Logf(TAG, "OnInterstitialAdClickedEvent: id-{}, revenue-{}, network-{}", ad->adUnitId,
                     ad->revenue, ad->networkName);
}

void InterstitialAds::CheckCacheExpired() {
  DorvLogger::Log(TAG, "CheckCacheExpired");
  const int64_t now = StatusManager::CurrentTimeMillis();
  // Expired ads are collected first, because erasing from the list while looping over it would
  // invalidate the loop.
  std::vector<AdPtr> expired;
  for (const AdPtr& ad : dorvAdsList)
    if (now - ad->cacheTime > AdConst::CACHE_EXPIRED_TIME) expired.push_back(ad);
  for (const AdPtr& ad : expired) {
    std::erase(dorvAdsList, ad);
    Manager().destroyInterstitial(ad->adUnitId, ad->cacheTime);
  }
  // Asks even if nothing expired, so each sweep also restarts requests that have stopped while the
  // stock is short.
  RequestMore();
  // Each run books the next one, so an extra call from outside would start a second series of
  // sweeps beside the first.
  StatusManager::Invoke([this] { CheckCacheExpired(); }, kSweepSeconds);
}

}  // namespace Dorvane
