/*
 * Turns analytics and social calls into journal records under two port names. Plain reports are
 * written and done; calls that take a callback write their record first and then reply through
 * Answer, which tells them whether the port is to fail. The one piece of state is the social
 * side's initialized flag.
 */
#include "platform/standins/analytics_standin.h"

#include "platform/journal.h"
#include "platform/port_mode.h"

namespace platform {
namespace {
constexpr const char* kAnalytics = "analytics";
constexpr const char* kSocial = "social";
}  // namespace

// Failure is reported through the callback's two values, (false, "UnavailableOther"), and success
// as (true, "Available").
void AnalyticsStandIn::CheckDependencies(std::function<void(bool, std::string)> done) {
  Journal::Get().Write(kAnalytics, "checkDependencies");
  Answer(kAnalytics, [done](bool failed) { done(!failed, failed ? "UnavailableOther" : "Available"); });
}

void AnalyticsStandIn::SetCollectionEnabled(bool enabled) {
  Journal::Get().Write(kAnalytics, "setCollectionEnabled", {}, json::Object{{"enabled", enabled}});
}

void AnalyticsStandIn::SetCrashReportsFatal(bool fatal) {
  Journal::Get().Write(kAnalytics, "crashReportsFatal", {}, json::Object{{"fatal", fatal}});
}

void AnalyticsStandIn::LogEvent(const std::string& name, const TypedParams& params) {
  Journal::Get().Write(kAnalytics, "event", name, ToObject(params));
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
  Journal::Get().Write(kAnalytics, "userProperty", name, json::Object{{"value", value}});
}

void AnalyticsStandIn::SetUserId(const std::string& id) {
  Journal::Get().Write(kAnalytics, "userId", {}, json::Object{{"id", id}});
}

void AnalyticsStandIn::ReportException(const std::string& what) {
  Journal::Get().Write(kAnalytics, "crash", {}, json::Object{{"what", what}});
}

void SocialStandIn::Init(std::function<void()> done) {
  Journal::Get().Write(kSocial, "init");
  // The callback carries no result, so the flag is set before it runs and the caller can ask
  // IsInitialized from inside it. The lambda holds this, so the object must live until the answer
  // comes.
  Answer(kSocial, [this, done](bool failed) {
    m_Initialized = !failed;
    done();
  });
}

void SocialStandIn::ActivateApp() { Journal::Get().Write(kSocial, "activateApp"); }

void SocialStandIn::LogAppEvent(const std::string& name, const std::optional<TypedParams>& params) {
  // Missing parameters write no object at all, which keeps them apart in the journal from a set
  // that was given but is empty.
  Journal::Get().Write(kSocial, "event", name, params ? std::optional(ToObject(*params)) : std::nullopt);
}

void SocialStandIn::LogPurchase(double price, const std::string& currency, const TypedParams& params) {
  json::Object p = ToObject(params);
  // Price and currency go in front, and the caller's parameters follow in their own order.
  p.insert(p.begin(), {{"price", price}, {"currency", currency}});
  Journal::Get().Write(kSocial, "purchase", {}, std::move(p));
}

void SocialStandIn::FetchDeferredAppLink(std::function<void(std::string, std::string)> done) {
  Journal::Get().Write(kSocial, "fetchDeferredAppLink");
  // A local install was never clicked from a campaign: the link is empty.
  Answer(kSocial, [done](bool) { done({}, {}); });
}

}  // namespace platform
