/*
 * Passes analytics calls on to the platforms that have reported ready, and keeps events in stored
 * JSON while there are none. Initialize creates both adapters, and each joins m_platforms from its
 * own ready callback; an empty list is what the other methods take as not ready. Firebase's
 * callback also replays the stored events and then deletes the cache. The state is static and
 * shared by all callers, and the list holds bare pointers to adapters owned by the two unique
 * pointers.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/store/prefs.h"
#include "services/analytics/facebook_platform.h"
#include "services/analytics/firebase_platform.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {

std::vector<CachedEvent> ReadCache() {
  std::vector<CachedEvent> events;
  std::string text = Prefs::Shared().GetString(AnalyticsManager::CACHED_EVENT_KEY);
  if (text.empty()) return events;
  std::string error;
  std::optional<json::Value> v = json::Value::Parse(text, &error);
  // A damaged cache cannot be replayed; it is dropped, not kept to fail again.
  if (!v || !v->IsArray()) {
    DorvLogger::LogError("Analytics event cache unreadable, dropped: " + error);
    Prefs::Shared().Delete(AnalyticsManager::CACHED_EVENT_KEY);
    return events;
  }
  for (const json::Value& e : *v->AsArray()) {
    const json::Value* name = e.Find("eventName");
    const json::Value* params = e.Find("parameters");
    if (!name || !name->IsString()) continue;
    ServiceParams p;
    if (params && params->IsObject()) p.assign(params->AsObject()->begin(), params->AsObject()->end());
    events.push_back({*name->AsString(), std::move(p)});
  }
  return events;
}

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() {
  static AnalyticsManager instance;
  return instance;
}

void AnalyticsManager::Initialize(std::function<void()> onInitializeComplete,
                                  std::function<void()> onFailed) {
  if (IsInitialized() || isInitializing) return;
  isInitializing = true;
  StatusManager::SessionStart();
  m_facebookPlatform = std::make_unique<FacebookPlatform>();
  auto firebase = std::make_unique<FirebasePlatform>();
  FirebasePlatform* fb = firebase.get();
  m_firebasePlatform = std::move(firebase);
  // Set before Init, so a failure reported during Init is heard too.
  fb->onUnavailable = onFailed;
  fb->Init([fb, onInitializeComplete] {
    // Joining the list has to come before Replay: with the list still empty, Dispatch would store
    // each event again and Replay would then delete them all.
    m_platforms.push_back(fb);
    isInitializing = false;
    Replay();
    if (onInitializeComplete) onInitializeComplete();
  });
  FacebookPlatform* social = m_facebookPlatform.get();
  // Facebook only joins the list; it neither replays the cache nor calls onInitializeComplete.
  social->Init([social] { m_platforms.push_back(social); });
}

void AnalyticsManager::Replay() {
  auto events = ReadCache();
  // Dispatch is used rather than SendEvent because the sink was already offered these events when
  // they were first sent.
  for (CachedEvent& e : events) Dispatch(e.eventName, std::move(e.parameters));
  Prefs::Shared().Delete(CACHED_EVENT_KEY);
}

// The stored text is one JSON array, so adding an event means reading the whole cache, appending
// and writing it back; this keeps the order of sending.
void AnalyticsManager::CacheEvent(const std::string& eventName, const ServiceParams& parameters) {
  json::Array list;
  for (const CachedEvent& e : ReadCache())
    list.push_back(json::Object{{"eventName", e.eventName},
                                {"parameters", json::Object(e.parameters.begin(), e.parameters.end())}});
  list.push_back(json::Object{{"eventName", eventName},
                              {"parameters", json::Object(parameters.begin(), parameters.end())}});
  Prefs::Shared().SetString(CACHED_EVENT_KEY, json::Value(std::move(list)).Dump());
}

void AnalyticsManager::SendEvent(const std::string& eventName) {
  if (sink) sink(eventName, {});
  if (!IsInitialized()) return CacheEvent(eventName, {});
  // The loop runs over a copy of the list, so a change to m_platforms during a call cannot upset
  // the iteration. Each adapter gets its own empty parameters, which it may fill through the
  // reference.
  for (AnalyticsPlatform* p : std::vector(m_platforms)) {
    ServiceParams own;
    p->SendEvent(eventName, own);
  }
}

void AnalyticsManager::SendValue(const std::string& eventName, const json::Value& value) {
  if (sink) sink(eventName, {{"param", value}});
  // Cached under "param", the value comes back from Replay as a parameter list, not through the
  // single-value overload used below.
  if (!IsInitialized()) return CacheEvent(eventName, {{"param", value}});
  for (AnalyticsPlatform* p : std::vector(m_platforms)) p->SendEvent(eventName, value);
}

void AnalyticsManager::SendEvent(const std::string& eventName, ServiceParams parameters) {
  if (sink) sink(eventName, parameters);
  Dispatch(eventName, std::move(parameters));
}

void AnalyticsManager::Dispatch(const std::string& eventName, ServiceParams parameters) {
  if (!IsInitialized()) return CacheEvent(eventName, parameters);
  for (AnalyticsPlatform* p : std::vector(m_platforms)) p->SendEvent(eventName, parameters);
}

// This and the calls down to SetUserId are not cached: with no ready platform the loop has nothing
// to run over and the call has no effect.
void AnalyticsManager::EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                            const std::string& cart) {
  for (AnalyticsPlatform* p : std::vector(m_platforms)) p->EarnVirturalCurrency(currency, value, type, cart);
}

void AnalyticsManager::SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                             const std::string& cart) {
  for (AnalyticsPlatform* p : std::vector(m_platforms)) p->SpendVirturalCurrency(currency, value, type, cart);
}

void AnalyticsManager::Purchase(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, double price, const std::string& cart,
                                const std::string& currency) {
  for (AnalyticsPlatform* p : std::vector(m_platforms))
    p->Purchase(transactionId, productId, productName, price, cart, currency);
}

void AnalyticsManager::UserProperty(const std::string& name, const std::string& value) {
  for (AnalyticsPlatform* p : std::vector(m_platforms)) p->UserProperty(name, value);
}

void AnalyticsManager::SetUserId(const std::string& userId) {
  for (AnalyticsPlatform* p : std::vector(m_platforms)) p->SetUserId(userId);
}

void AnalyticsManager::SendDailyRewardVideoEvent() {
  if (IsInitialized() && m_facebookPlatform) m_facebookPlatform->SendDailyRewardVideoEvent();
}

void AnalyticsManager::SendDailyInterstitialEvent() {
  if (IsInitialized() && m_facebookPlatform) m_facebookPlatform->SendDailyInterstitialEvent();
}

void AnalyticsManager::ResetProcess() {
  // The bare pointers go before the adapters they point to are destroyed.
  m_platforms.clear();
  sink = nullptr;
  m_firebasePlatform.reset();
  m_facebookPlatform.reset();
  isInitializing = false;
}

}  // namespace Dorvane
