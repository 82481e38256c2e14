/*
 * Turns ad and purchase reports into analytics events and runs the remotely configured rules that
 * count ads or add up their revenue. TriggerAdLifecycleEvent passes a report to its handler; the
 * revenue handler sends the impression, runs the tCPA and tROAS sums and then, for interstitial
 * and rewarded ads, the accrue counts, the fullscreen rule and a running counter. Rules sit in a
 * table guarded by a mutex and are loaded on demand, while their progress is kept in Prefs under
 * keys built from the event name.
 */
#include "services/analytics/event_manager.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/store/prefs.h"
#include "services/ads/ad_types.h"
#include "services/analytics/analytics_manager.h"
#include "services/dorv_event_handler.h"
#include "services/remoteconfig/firebase_remote_config.h"
#include "services/service_settings.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
// One string serves three ways: as the event's name, as the stored mark that the rule is unlocked,
// and as the stem of its counter keys, such as aeo_revenue_fullscreen_iap_times.
constexpr const char* kFullscreenRule = "aeo_revenue_fullscreen_iap";

// Ad reports may come off the main thread, so the table is guarded.
std::mutex g_RulesMutex;
std::map<EventType, std::vector<EventConfig>> g_Rules;

// Returns a copy, so callers can walk the rules and send events without holding the lock. No value
// means that the table holds no rules of this kind.
std::optional<std::vector<EventConfig>> RulesOf(EventType type) {
  std::lock_guard lock(g_RulesMutex);
  auto it = g_Rules.find(type);
  if (it == g_Rules.end()) return std::nullopt;
  return it->second;
}

std::string RuleText(EventType type) {
  switch (type) {
    case EventType::tCPA:
      return FirebaseRemoteConfig::tCPA();
    case EventType::tROAS:
      return FirebaseRemoteConfig::tROAS();
    case EventType::Accrue:
      return FirebaseRemoteConfig::Accrue();
  }
  return {};
}

const std::string& Or(const std::string& s) { return s; }
}  // namespace

void EventManager::ResetRules() {
  std::lock_guard lock(g_RulesMutex);
  g_Rules.clear();
}

// Each kind is read on its own: one unreadable text leaves the others working.
void EventManager::InitializeEventConfig() {
  for (EventType type : {EventType::tCPA, EventType::tROAS, EventType::Accrue}) {
    {
      // The lock covers only the lookup, so the reading and parsing below do not block other
      // threads. Kinds already loaded are skipped; empty or unreadable ones were never stored and
      // are tried again on the next call.
      std::lock_guard lock(g_RulesMutex);
      if (g_Rules.contains(type)) continue;
    }
    std::string text = RuleText(type);
    if (text.empty()) continue;
    std::string error;
    std::optional<std::vector<EventConfig>> rules = json::Read<std::vector<EventConfig>>(text, &error);
    if (!rules) {
      DorvLogger::LogError("Parse event remote config failed. " + error);
      continue;
    }
    if (rules->empty()) continue;
    std::lock_guard lock(g_RulesMutex);
    // If another thread stored this kind in the meantime, emplace leaves its rules in place.
    g_Rules.emplace(type, std::move(*rules));
  }
}

// Answers whether a rule may run now, and also starts its new period, so calling it can delete the
// rule's counters. Callers must check before they read the stored value, or they would add to a
// total from an earlier period.
bool EventManager::CheckEventConfig(const EventConfig& config) {
  if (config.event_name.empty()) return false;
  // The hours count only when begin is below end; the defaults 0 and -1 mean no time limit.
  if (config.time_begin < config.time_end && !StatusManager::InHoursRange(config.time_begin, config.time_end))
    return false;
  Prefs& prefs = Prefs::Shared();
  if (config.event_reset_period > 0) {
    // Whole division numbers the periods: with a reset period of 24, hours 48 to 71 give 2 and
    // hour 72 gives 3, which clears the counters.
    int period = StatusManager::Hours() / config.event_reset_period;
    std::string timesKey = EventConst::TimesKey(config.event_name);
    if (!prefs.Has(timesKey) || prefs.GetInt(timesKey) != period) {
      prefs.SetInt(timesKey, period);
      prefs.Delete(EventConst::FrequencyKey(config.event_name));
      prefs.Delete(EventConst::ValueKey(config.event_name));
    }
  }
  // The frequency key is deleted at each new period, so a single rule sends at most once per
  // period, or once in all when it has no reset period.
  return !(config.is_single && prefs.GetInt(EventConst::FrequencyKey(config.event_name)) > 0);
}

// Rules must be loaded beforehand, as this method does not do it; in HandleAdRevenuePaidEvent the
// tCPA and tROAS runs come first and load them.
void EventManager::TriggerAccrueEvent(AccrueEventId id) {
  std::optional<std::vector<EventConfig>> rules = RulesOf(EventType::Accrue);
  if (!rules) return;
  const char* kind = id == AccrueEventId::Interstitial ? "Interstitial"
                     : id == AccrueEventId::Rewarded   ? "Rewarded"
                                                       : "";
  Prefs& prefs = Prefs::Shared();
  for (const EventConfig& rule : *rules) {
    if (rule.id != kind || !CheckEventConfig(rule)) continue;
    std::string valueKey = EventConst::ValueKey(rule.event_name);
    int count = prefs.GetInt(valueKey) + 1;
    prefs.SetInt(valueKey, count);
    // The count is not restarted here. With a threshold of 3, the third ad sends the event and so
    // does each later one, until a new period clears the count or is_single stops the rule.
    if (count < rule.thresold_int) continue;
    AnalyticsManager::SendEvent(rule.event_name);
    if (id == AccrueEventId::Rewarded)
      AnalyticsManager::SendDailyRewardVideoEvent();
    else
      AnalyticsManager::SendDailyInterstitialEvent();
    if (!rule.adjust_event_token.empty()) DorvEventHandler::TrackEvent(rule.adjust_event_token);
    std::string freqKey = EventConst::FrequencyKey(rule.event_name);
    prefs.SetInt(freqKey, prefs.GetInt(freqKey) + 1);
  }
}

// Adds one ad's revenue to each rule's sum and sends the event once the threshold is reached. With
// a threshold of 0.05 and ads worth 0.02, the third ad brings the sum to 0.06 and sends. tROAS
// reports that sum and starts again from 0; tCPA sends no value and keeps its sum, so a fourth ad
// sends again unless is_single holds it back.
void EventManager::RunRevenueRules(EventType type, double value) {
  InitializeEventConfig();
  std::optional<std::vector<EventConfig>> rules = RulesOf(type);
  if (!rules) return;
  const bool roas = type == EventType::tROAS;
  Prefs& prefs = Prefs::Shared();
  for (const EventConfig& rule : *rules) {
    if (!CheckEventConfig(rule)) continue;
    std::string valueKey = EventConst::ValueKey(rule.event_name);
    // Sums are single-precision, as they are stored.
    float sum = prefs.GetFloat(valueKey) + static_cast<float>(value);
    prefs.SetFloat(valueKey, sum);
    if (roas)
      DorvLogger::Logf("DVLog", "TriggerTroasEvent eventConfig name {} revenue {}, thresold {}",
                       rule.event_name, sum, rule.thresold_float);
    else
      DorvLogger::Logf("DVLog", "TriggerTcpaEvent eventConfig name {} revenue {}, thresold {}",
                       rule.event_name, sum, rule.thresold_float);
    if (sum < rule.thresold_float) continue;
    if (roas)
      AnalyticsManager::SendEvent(rule.event_name, ServiceParams{{"currency", "USD"}, {"value", sum}});
    else
      AnalyticsManager::SendEvent(rule.event_name);
    if (!rule.adjust_event_token.empty()) DorvEventHandler::TrackEvent(rule.adjust_event_token);
    std::string freqKey = EventConst::FrequencyKey(rule.event_name);
    prefs.SetInt(freqKey, prefs.GetInt(freqKey) + 1);
    if (roas) prefs.SetFloat(valueKey, 0.f);
  }
}

void EventManager::TriggerTcpaEvent(double value) { RunRevenueRules(EventType::tCPA, value); }
void EventManager::TriggerTroasEvent(double value) { RunRevenueRules(EventType::tROAS, value); }

// A purchase unlocks the event at once; ads unlock it when enough are counted within one day. The
// mark is never removed here, so from then on every call sends, with that call's own revenue and
// not a sum.
void EventManager::TriggerFullscreenIAPEvent(double revenue, const std::string& currency, bool isPurchase) {
  Prefs& prefs = Prefs::Shared();
  if (!prefs.Has(kFullscreenRule)) {
    if (isPurchase) {
      prefs.SetInt(kFullscreenRule, 1);
    } else {
      int day = StatusManager::Hours() / 24;
      std::string timesKey = EventConst::TimesKey(kFullscreenRule);
      std::string valueKey = EventConst::ValueKey(kFullscreenRule);
      if (!prefs.Has(timesKey) || prefs.GetInt(timesKey) != day) {
        prefs.SetInt(timesKey, day);
        prefs.Delete(valueKey);
      }
      int count = prefs.GetInt(valueKey) + 1;
      prefs.SetInt(valueKey, count);
      if (count >= FirebaseRemoteConfig::FullscreenIAP()) prefs.SetInt(kFullscreenRule, 1);
    }
  }
  // Looked up again because the block above may just have set it: with a limit of 5, the fifth ad
  // of a day already sends the event.
  if (prefs.Has(kFullscreenRule))
    AnalyticsManager::SendEvent(kFullscreenRule, ServiceParams{{"currency", currency}, {"value", revenue}});
}

void EventManager::TriggerAdRequestEvent(const std::string& event_name, const std::string& format,
                                         const std::string& waterfallConfig, const std::string& requestType) {
  AnalyticsManager::SendEvent(event_name, ServiceParams{{"request_type", requestType},
                                                        {"request_config", waterfallConfig},
                                                        {"ad_format", format}});
}

void EventManager::TriggerAdRequestEventNoType(const std::string& event_name, const std::string& format,
                                               const std::string& waterfallConfig) {
  // The null keeps request_type in the event, so both request reports carry the same three keys.
  AnalyticsManager::SendEvent(event_name, ServiceParams{{"request_type", json::Value()},
                                                        {"request_config", waterfallConfig},
                                                        {"ad_format", format}});
}

void EventManager::TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const std::string& unitId,
                                           const std::string& source, const std::string& format,
                                           const std::string& placement, const std::string& waterfall,
                                           const std::string& rewardData, bool isRewardReceived,
                                           double revenue, const std::string& failReason) {
  switch (adLifecycle) {
    case AdLifecycle::DisplayFailed:
      return HandleDisplayFailedEvent(unitId, source, format, placement, waterfall, rewardData, failReason);
    case AdLifecycle::RevenuePaid:
      return HandleAdRevenuePaidEvent(unitId, source, format, placement, waterfall, revenue);
    case AdLifecycle::Dismiss:
      return HandleDismissEvent(unitId, source, format, placement, waterfall, rewardData, isRewardReceived);
    // The other stages send nothing from here.
    default:
      return;
  }
}

void EventManager::HandleAdRevenuePaidEvent(const std::string& unitId, const std::string& source,
                                            const std::string& format, const std::string& placement,
                                            const std::string& waterfall, double revenue) {
  DorvLogger::Logf("DVLog", "DorvAds {} value : {}", unitId, revenue);
  AnalyticsManager::SendEvent(
      AnalyticsNames::AdImpression,
      ServiceParams{{AnalyticsNames::Currency, "USD"},
                    {AnalyticsNames::Value, revenue},
                    {AnalyticsNames::AdSource, source},
                    {AnalyticsNames::AdPlatform, ServiceSettings::Get().mediationPlatformName},
                    {AnalyticsNames::AdFormat, format},
                    {AnalyticsNames::AdUnitName, unitId},
                    {"placement", Or(placement)},
                    {"waterfall", Or(waterfall)}});
  DorvEventHandler::AdTrackEvent(unitId, revenue, source, placement);
  TriggerTcpaEvent(revenue);
  TriggerTroasEvent(revenue);
  const bool rewarded = format == "REWARDED";
  // Other formats count towards the revenue rules above but not towards the ad counts below.
  if (!rewarded && format != "INTER") return;
  TriggerAccrueEvent(rewarded ? AccrueEventId::Rewarded : AccrueEventId::Interstitial);
  TriggerFullscreenIAPEvent(revenue, "USD", false);
  const char* counter = rewarded ? StatusConst::RewardedVideos : StatusConst::Interstitials;
  Prefs::Shared().SetInt(counter, Prefs::Shared().GetInt(counter) + 1);
}

void EventManager::HandleDisplayFailedEvent(const std::string& unitId, const std::string& source,
                                            const std::string& format, const std::string& placement,
                                            const std::string& waterfall, const std::string& rewardData,
                                            const std::string& failReason) {
  ServiceParams p{{AdParameter::AdFormat, format},
                  {AdParameter::AdUnitId, unitId},
                  {AdParameter::AdPlacement, placement},
                  {AdParameter::AdPlatform, source},
                  {AdParameter::AdResult, Name(AdResult::Failed)},
                  {AdParameter::AdWaterfall, waterfall},
                  {AdParameter::FailReason, failReason}};
  if (format == "REWARDED" && !rewardData.empty()) p.emplace_back(AdParameter::AdReward, rewardData);
  AnalyticsManager::SendEvent("ad_result", std::move(p));
}

void EventManager::HandleDismissEvent(const std::string& unitId, const std::string& source,
                                      const std::string& format, const std::string& placement,
                                      const std::string& waterfall, const std::string& rewardData,
                                      bool isRewardReceived) {
  const bool rewarded = format == "REWARDED";
  ServiceParams p{{AdParameter::AdFormat, format},
                  {AdParameter::AdUnitId, unitId},
                  {AdParameter::AdPlacement, placement},
                  {AdParameter::AdPlatform, source},
                  {AdParameter::AdWaterfall, waterfall}};
  if (rewarded && !rewardData.empty()) p.emplace_back(AdParameter::AdReward, rewardData);
  // Only a rewarded ad can end as Break, when it is closed without the reward having arrived; any
  // other format counts as Success on closing.
  AdResult result = !rewarded || isRewardReceived ? AdResult::Success : AdResult::Break;
  p.emplace_back(AdParameter::AdResult, Name(result));
  AnalyticsManager::SendEvent("ad_result", std::move(p));
}

}  // namespace Dorvane
