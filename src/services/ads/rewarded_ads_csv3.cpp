/*
 * Loads, picks and shows rewarded ads from one base unit and a list of floor units. Construction
 * hooks the mediation events and asks for the base ad; when that loads, OnLoaded weighs its worth
 * against the stored average and may ask for one dearer floor unit. ShowRewardedVideo picks
 * between the ready units and leaves the tracking to the RewardedShow member, which ends by
 * calling AfterShow to reload the unit just used. A failed base load is retried after a pause, or
 * at once if RequestNow was called meanwhile.
 */
#include "services/ads/rewarded_ads_csv3.h"

#include <stdexcept>

#include "engine/store/prefs.h"
#include "platform/ports.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
platform::MediationService& Mediation() { return *platform::Ports::Get().mediation; }

// Revenue is stored per ad, so the average is scaled to a thousand: 0.045 earned over 3 paid ads
// gives 15. With no paid ad yet it returns 0, which avoids dividing by zero and lets the base ad's
// own value decide in OnLoaded.
float AverageEcpm() {
  int count = Prefs::Shared().GetInt(AdConst::HISTORY_REWARDS_COUNT);
  if (count < 1) return 0.f;
  return Prefs::Shared().GetFloat(AdConst::HISTORY_REWARDS_REVENUE) * 1000.f / static_cast<float>(count);
}
}  // namespace

RewardedAdsCsv3::RewardedAdsCsv3(std::string base, const std::vector<AdConfigInfo>* floors) {
  baseAdId = std::move(base);
  if (floors) adsInfoList = *floors;
  // Handlers go in before the first request, so its result cannot arrive unheard. They capture
  // this, so the object has to live as long as the events can fire.
  Subscribe();
  RequestRewardedVideo();
}

std::optional<AdConfigInfo> RewardedAdsCsv3::GetAdUnitId(double) {
  throw std::logic_error("not implemented");
}
void RewardedAdsCsv3::LoadAd(const AdConfigInfo&, LoadState) { throw std::logic_error("not implemented"); }

void RewardedAdsCsv3::Subscribe() {
  platform::AdEvents& e = Mediation().Rewarded();
  e.loaded.push_back([this](auto& u, auto& i) { OnLoaded(u, i); });
  e.loadFailed.push_back([this](auto& u, auto& err) { OnLoadFailed(u, err); });
  show.Subscribe(e, [this](const std::string& u) { AfterShow(u); });
  // Runs after the shared revenue report: the all-time average feeds the floor choice.
  e.revenuePaid.push_back([](auto&, auto& i) {
    Prefs& prefs = Prefs::Shared();
    prefs.SetFloat(AdConst::HISTORY_REWARDS_REVENUE,
                   prefs.GetFloat(AdConst::HISTORY_REWARDS_REVENUE) + static_cast<float>(i.revenue));
    prefs.SetInt(AdConst::HISTORY_REWARDS_COUNT, prefs.GetInt(AdConst::HISTORY_REWARDS_COUNT) + 1);
  });
}

bool RewardedAdsCsv3::IsBaseRewardedAdReady() const {
  return Mediation().IsInitialized() && Mediation().IsRewardedReady(baseAdId);
}

bool RewardedAdsCsv3::IsTopRewardedAdReady() const {
  for (const AdConfigInfo& f : adsInfoList)
    if (Mediation().IsRewardedReady(f.aid)) return true;
  return false;
}

void RewardedAdsCsv3::RequestRewardedVideo() {
  if (!Mediation().IsInitialized()) return;
  if (IsBaseRewardedAdReady()) return DorvLogger::Log(TAG, "DorvAds rewarded video ready");
  DorvLogger::Log(TAG, "RequestRewardedVideo: " + baseAdId);
  m_BaseRequestOut = true;
  Mediation().LoadRewarded(baseAdId);
}

void RewardedAdsCsv3::RequestNow() {
  if (IsBaseRewardedAdReady() || IsTopRewardedAdReady()) return;
  // No second request is sent on top of the first; the flag makes OnLoadFailed ask again
  // immediately, and a successful base load clears it.
  if (m_BaseRequestOut) {
    m_RetryAtOnce = true;
    return;
  }
  RequestRewardedVideo();
}

void RewardedAdsCsv3::RequestTopRewardedVideo(const std::string& unitId) {
  if (!Mediation().IsInitialized() || unitId.empty()) return;
  if (IsTopRewardedAdReady()) return DorvLogger::Log(TAG, "DorvAds top rewarded video ready");
  DorvLogger::Log(TAG, "DorvAds RequestTopRewardedVideo " + unitId);
  Mediation().LoadRewarded(unitId);
}

// The list is searched from its end and the first entry strictly above the target wins. With
// floors listed as 40, 20, 10 and a target of 15, it skips 10 and returns the unit at 20. It finds
// the closest floor only if the list runs from high to low.
std::optional<std::string> RewardedAdsCsv3::GetTopRewardedAdId(double ecpm) const {
  for (auto it = adsInfoList.rbegin(); it != adsInfoList.rend(); ++it)
    if (it->ecpm > ecpm) return it->aid;
  return std::nullopt;
}

void RewardedAdsCsv3::OnLoaded(const std::string& unit, const platform::AdInfo& info) {
  DorvLogger::Logf(TAG, "OnRewardedAdLoadedEvent: id-{}, revenue-{}, network-{}", unit, info.revenue,
                   info.networkName);
  EventManager::TriggerAdRequestEventNoType("ad_filled", "REWARDED", info.unitId);
  SetHistoryRevenue("REWARDED", info.revenue);
  const float average = AverageEcpm();
  // Floor units stop here: their load is reported, but only a base load resets the retry state and
  // picks a floor.
  if (unit != baseAdId) return;
  m_BaseRequestOut = m_RetryAtOnce = false;
  retryAttempt = 0;
  // Revenue per ad becomes eCPM before the comparison: a base ad worth 0.012 counts as 12, so an
  // average of 15 would set the target.
  const double target = std::max(info.revenue * 1000.0, static_cast<double>(average));
  std::optional<std::string> top = GetTopRewardedAdId(target);
  DorvLogger::Logf(TAG, "topRewardedAdId : {}, ecpm = {}, history ecpm = {}", top.value_or(""),
                   info.revenue * 1000, average);
  RequestTopRewardedVideo(top.value_or(""));
}

void RewardedAdsCsv3::OnLoadFailed(const std::string& unit, const platform::AdError& error) {
  DorvLogger::Logf(TAG, "OnRewardedAdLoadFailedEvent: id-{}, code-{}, message-{}, loadState-{}", unit,
                   error.code, error.message, Name(loadState));
  EventManager::TriggerAdRequestEventNoType("ad_request_failed", "REWARDED", unit);
  // A floor unit that fails is not retried here; the next base load may choose one again.
  if (unit != baseAdId) return;
  m_BaseRequestOut = false;
  ++retryAttempt;
  if (m_RetryAtOnce) {
    m_RetryAtOnce = false;
    return RequestRewardedVideo();
  }
  StatusManager::Invoke([this] { RequestRewardedVideo(); }, Backoff(retryAttempt));
}

// The base unit is the default answer and the fallback if a lookup throws. A ready floor unit
// replaces it when the base is not ready; when both are, the higher revenue wins and a tie such as
// 0.02 against 0.02 goes to the floor.
void RewardedAdsCsv3::GetMaxRewardedAd(std::string& unitId, double& revenue) const {
  revenue = 0;
  unitId = baseAdId;
  try {
    const AdConfigInfo* floor = nullptr;
    for (const AdConfigInfo& f : adsInfoList)
      if (Mediation().IsRewardedReady(f.aid)) {
        floor = &f;
        break;
      }
    if (!floor) return;
    if (!Mediation().IsRewardedReady(baseAdId)) {
      unitId = floor->aid;
      return;
    }
    std::optional<platform::AdInfo> top = Mediation().GetAdInfo(floor->aid);
    std::optional<platform::AdInfo> base = Mediation().GetAdInfo(baseAdId);
    if (!top) return void(unitId = floor->aid);
    if (!base) return;
    DorvLogger::Logf(TAG, "DorvAds Compare ad value to show : main-{}, top-{}", base->revenue, top->revenue);
    unitId = top->revenue >= base->revenue ? floor->aid : baseAdId;
  } catch (const std::exception&) {
    unitId = baseAdId;
  }
}

bool RewardedAdsCsv3::ShowRewardedVideo(const std::string& placement, const RewardList* rewardList,
                                        const ServiceParams* customData, std::function<void(bool)> callback) {
  if (!IsBaseRewardedAdReady() && !IsTopRewardedAdReady()) {
    DorvLogger::Log(TAG, "ShowRewardedVideo not available ");
    if (callback) callback(false);
    return false;
  }
  // Begin comes before ShowRewarded because the display events use the reward data, the callback
  // and the cleared flag that it stores.
  show.Begin(RewardedAds::SerializeRewardList(rewardList), std::move(callback));
  std::string unit;
  double revenue = 0;
  GetMaxRewardedAd(unit, revenue);
  const std::string custom = AdsImpl::CustomDataJson(customData);
  DorvLogger::Logf(TAG, "ShowRewardedVideo adunit: {}, placement: {}, customData: {}", unit, placement,
                   custom);
  if (std::optional<platform::AdInfo> info = Mediation().GetAdInfo(unit))
    AnalyticsManager::SendEvent("ad_show", ServiceParams{{"ad_format", "REWARDED"},
                                                         {"ad_unit_id", info->unitId},
                                                         {"ad_placement", placement},
                                                         {"ad_platform", info->networkName}});
  Mediation().ShowRewarded(unit, placement, custom);
  return true;
}

void RewardedAdsCsv3::AfterShow(const std::string& unit) {
  if (unit == baseAdId)
    RequestRewardedVideo();
  else
    RequestTopRewardedVideo(unit);
}

}  // namespace Dorvane
