/*
 * Runs rewarded ads directly on the mediation service, which holds the ads per unit, while a list
 * here records what was loaded. A chain opens with a unit chosen from past revenue, falls back if
 * that fails, and after its first fill makes a single climb to a higher floor. The fills then go
 * to the winner choice, and a new chain starts if the list has room. Showing prefers the list but
 * falls back to asking the service unit by unit, because the two can disagree.
 */
#include "services/ads/rewarded_ads.h"

#include "platform/ports.h"
#include "services/ads/rewarded_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
constexpr size_t kMaxCached = 3;
constexpr int kMaxWinners = 1;
platform::MediationService& Mediation() { return *platform::Ports::Get().mediation; }
}  // namespace

void SendNoAdPair(const char* format, const std::string& placement) {
  AnalyticsManager::SendEvent("ad_show", ServiceParams{{"ad_format", format}, {"ad_placement", placement}});
  AnalyticsManager::SendEvent(
      "ad_result",
      ServiceParams{{"ad_format", format}, {"ad_result", Name(AdResult::NoAd)}, {"ad_placement", placement}});
}

RewardedAds::RewardedAds(std::string base, const std::vector<AdConfigInfo>* floors) {
  baseAdId = std::move(base);
  if (floors) adsInfoList = *floors;
  // Handlers are registered before the first load so that its result is not missed. They hold a
  // bare this pointer, so the object must outlive the service's event lists.
  Subscribe();
  LoadAd(0, LoadState::WIN);
}

void RewardedAds::Subscribe() {
  platform::AdEvents& e = Mediation().Rewarded();
  e.loaded.push_back([this](auto& u, auto& i) { OnLoaded(u, i); });
  e.loadFailed.push_back([this](auto& u, auto& err) { OnLoadFailed(u, err); });
  show.Subscribe(e, [this](const std::string&) { RequestMore(); });
}

bool RewardedAds::Ready(const std::string& unit) const { return Mediation().IsRewardedReady(unit); }

// Expects floors from highest to lowest and passes over those that already hold an ad. With 20, 10
// and 5, a fill of 0.007 counts as 7 and gives 10, or 20 if 10 is taken. No value comes back when
// every floor holds an ad.
std::optional<AdConfigInfo> RewardedAds::GetAdUnitId(double revenue) {
  if (adsInfoList.empty()) return AdConfigInfo{baseAdId, 0, {}};
  const int n = static_cast<int>(adsInfoList.size());
  if (revenue != 0) {
    for (int i = n - 1; i >= 0; --i)
      if (adsInfoList[i].ecpm > revenue * 1000 && !Ready(adsInfoList[i].aid)) return adsInfoList[i];
  } else {
    double h = GetHistoryMaxRevenue("REWARDED");
    if (h == 0) return AdConfigInfo{baseAdId, 0, {}};
    for (int i = n - 1; i >= 0; --i) {
      if (adsInfoList[i].ecpm <= h * 1000) continue;
      // An opening request aims one step above the lowest floor that beats the history. A best of
      // 0.007 is beaten first by 10, so 20 is tried; at the top floor there is no higher step and
      // it stays there.
      const AdConfigInfo& candidate = adsInfoList[i == 0 ? 0 : i - 1];
      if (!Ready(candidate.aid)) return candidate;
    }
  }
  // Reached when no floor above the target is free; the highest free floor is taken instead.
  for (const AdConfigInfo& f : adsInfoList)
    if (!Ready(f.aid)) return f;
  return std::nullopt;
}

void RewardedAds::LoadAd(const AdConfigInfo& config, LoadState kind) {
  const bool ready = Ready(config.aid);
  DorvLogger::Logf(TAG, "LoadAd id : {}, ecpm: {} loadState :{}, isReady :{}", config.aid, config.ecpm,
                   Name(kind), ready);
  // A unit that holds an ad is not loaded again, and the state stays as it was. Without floors,
  // the climb after a fill leads back to the base unit and stops here.
  if (ready) return;
  loadState = kind;
  requestType = InitRequestType();
  EventManager::TriggerAdRequestEvent("ad_request", "REWARDED", config.aid, requestType);
  // Turns off the service's own retries for this unit, so that a failure comes back at once and
  // the fallback and backoff here decide what follows. It has to be set before the load.
  Mediation().SetRewardedExtraParameter(config.aid, "disable_auto_retries", "true");
  Mediation().LoadRewarded(config.aid);
}

void RewardedAds::RequestMore() {
  if (ShouldRequest()) LoadAd(0, LoadState::WIN);
}

void RewardedAds::OnLoaded(const std::string& unit, const platform::AdInfo& info) {
  auto ad = std::make_shared<DorvAdInfo>(
      DorvAdInfo{info.unitId, info.revenue, info.networkName, info.placement, info.format, {}, 0, false, {}});
  DorvLogger::Logf(TAG, "OnRewardedAdLoadedEvent: id-{}, revenue-{}, network-{}, loadState-{}", unit,
                   info.revenue, info.networkName, Name(loadState));
  retryAttempt = 0;
  ad->requestType = requestType;
  dorvAdsList.push_back(ad);
  EventManager::TriggerAdRequestEvent("ad_filled", "REWARDED", ad->adUnitId, requestType);
  SetHistoryRevenue("REWARDED", ad->revenue);
  if (loadState == LoadState::TOP) {
    SetWinner(baseAd, ad);
    return RequestMore();
  }
  // Kept until the climb ends, because both its fill and its failure pass this first ad to
  // SetWinner.
  baseAd = ad;
  LoadAd(ad->revenue, LoadState::TOP);
}

void RewardedAds::OnLoadFailed(const std::string& unit, const platform::AdError& error) {
  DorvLogger::Logf(TAG, "OnRewardedAdLoadFailedEvent: id-{}, code-{}, message-{}, loadState-{}", unit,
                   error.code, error.message, Name(loadState));
  EventManager::TriggerAdRequestEvent("ad_request_failed", "REWARDED", unit, requestType);
  switch (loadState) {
    case LoadState::BASE:
      ++retryAttempt;
      StatusManager::Invoke([this] { RequestMore(); }, Backoff(retryAttempt));
      return;
    case LoadState::TOP:
      // The climb brought nothing, so the first fill stands alone.
      SetWinner(baseAd, nullptr);
      return RequestMore();
    case LoadState::WIN:
      // No value means the base unit and all floors already hold ads, so there is nothing to load.
      if (std::optional<AdConfigInfo> base = GetBaseAdUnit()) LoadAd(*base, LoadState::BASE);
      return;
  }
}

// Prefers the base unit, then searches from the back of the list, so that the fallback asks for
// the lowest free floor.
std::optional<AdConfigInfo> RewardedAds::GetBaseAdUnit() const {
  if (!Ready(baseAdId)) return AdConfigInfo{baseAdId, 0, {}};
  for (auto it = adsInfoList.rbegin(); it != adsInfoList.rend(); ++it)
    if (!Ready(it->aid)) return *it;
  return std::nullopt;
}

bool RewardedAds::ShouldRequest() const {
  // Without floors there is only one unit to fill, so one ad is enough.
  if (adsInfoList.empty()) return dorvAdsList.empty();
  int winners = 0;
  for (const AdPtr& ad : dorvAdsList) winners += ad->isWinner ? 1 : 0;
  DorvLogger::Logf(TAG, "winner size {}, cache size {}", winners, dorvAdsList.size());
  // Both limits must hold. One winner among two ads still asks; a second winner or a third ad
  // stops the requests.
  return winners <= kMaxWinners && dorvAdsList.size() < kMaxCached;
}

bool RewardedAds::IsRewardedAvailable() const {
  if (!Mediation().IsInitialized()) return false;
  if (Ready(baseAdId)) return true;
  for (const AdConfigInfo& f : adsInfoList)
    if (Ready(f.aid)) return true;
  return false;
}

std::string RewardedAds::SerializeRewardList(const RewardList* rewardList) {
  if (!rewardList) return {};
  std::string text = json::Value(json::ToValue(*rewardList)).Dump();
  DorvLogger::Log(TAG, "SerializeRewardList " + text);
  return text;
}

// Rebuilds list entries from what the service reports as ready. It appends without looking for
// duplicates, so it is meant for when the list has yielded no ad.
void RewardedAds::RectifyMistake() {
  auto add = [this](const std::string& unit) {
    if (!Ready(unit)) return;
    std::optional<platform::AdInfo> i = Mediation().GetAdInfo(unit);
    if (!i) return;
    dorvAdsList.push_back(std::make_shared<DorvAdInfo>(
        DorvAdInfo{i->unitId, i->revenue, i->networkName, i->placement, i->format, {}, 0, false, {}}));
  };
  add(baseAdId);
  for (const AdConfigInfo& f : adsInfoList) add(f.aid);
}

// Last resort for a unit that is ready but has no list entry to describe it, which is why the
// event carries no network or request type.
bool RewardedAds::ShowUnit(const std::string& unit, const std::string& placement,
                           const ServiceParams* customData) {
  json::Value custom =
      customData ? json::Value(json::Object(customData->begin(), customData->end())) : json::Value();
  Mediation().ShowRewarded(unit, placement, custom.Dump());
  AnalyticsManager::SendEvent(
      "ad_show", ServiceParams{{"ad_unit_id", unit}, {"ad_format", "REWARDED"}, {"ad_placement", placement}});
  std::erase_if(dorvAdsList, [&](const AdPtr& a) { return a->adUnitId == unit; });
  return true;
}

bool RewardedAds::ShowRewardedVideo(const std::string& placement, const RewardList* rewardList,
                                    const ServiceParams* customData, std::function<void(bool)> callback) {
  if (!IsRewardedAvailable()) {
    DorvLogger::Log(TAG, "ShowRewardedVideo not available ");
    // The show has not begun at this point, so the callback is answered directly.
    if (callback) callback(false);
    SendNoAdPair("REWARDED", placement);
    return false;
  }
  // The reward text and callback are handed over before the service is told to show, so they are
  // in place when its events arrive. The callback is moved from and must not be used below.
  show.Begin(SerializeRewardList(rewardList), std::move(callback));
  AdPtr ad = GetOptimalAd();
  if (!ad) {
    RectifyMistake();
    ad = GetOptimalAd();
    // Sent whether or not the rebuild found an ad; the value is the list size afterwards.
    AnalyticsManager::SendEvent("ad_rectify", static_cast<int>(dorvAdsList.size()));
  }
  if (ad) {
    AnalyticsManager::SendEvent("ad_show", ServiceParams{{"ad_format", "REWARDED"},
                                                         {"ad_unit_id", ad->adUnitId},
                                                         {"ad_placement", placement},
                                                         {"ad_platform", ad->networkName},
                                                         {"request_type", requestType}});
    const std::string custom = AdsImpl::CustomDataJson(customData);
    DorvLogger::Logf(TAG, "ShowRewardedVideo adunit: {}, placement: {}, customData: {}", ad->adUnitId,
                     placement, custom);
    Mediation().ShowRewarded(ad->adUnitId, placement, custom);
    const std::string unit = ad->adUnitId;
    // The service reports readiness per unit, so all entries of the shown unit go, not just the
    // chosen one.
    std::erase_if(dorvAdsList, [&](const AdPtr& a) { return a->adUnitId == unit; });
    return true;
  }
  AnalyticsManager::SendEvent("ad_rectify_fail");
  // Even the rebuilt list gave no ad, so readiness alone decides: the base unit first, then the
  // floors from the front.
  if (Ready(baseAdId)) return ShowUnit(baseAdId, placement, customData);
  for (const AdConfigInfo& f : adsInfoList)
    if (Ready(f.aid)) return ShowUnit(f.aid, placement, customData);
  SendNoAdPair("REWARDED", placement);
  return false;
}

}  // namespace Dorvane
