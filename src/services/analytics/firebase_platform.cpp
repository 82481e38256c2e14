/*
 * Sends events, user properties and exceptions to the analytics service once its dependencies are
 * confirmed. Init asks for the check, and a positive answer leads to InitializeFirebase, which
 * opens the Ready gate and then runs the completion callback. The currency and purchase methods
 * build a parameter list and go through SendEvent, where GetParams adds the shared values and
 * types each entry. Anything sent before Ready holds is dropped, not kept for later.
 */
#include "services/analytics/firebase_platform.h"

#include "platform/ports.h"
#include "services/dorv_event_handler.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
platform::AnalyticsService& Service() { return *platform::Ports::Get().analytics; }

// Strings are returned as they are and booleans as "True" or "False"; other kinds use their JSON
// text.
std::string Text(const json::Value& v) {
  if (const std::string* s = v.AsString()) return *s;
  if (v.GetKind() == json::Value::Kind::Bool) return *v.AsBool() ? "True" : "False";
  return v.Dump();
}
}  // namespace

void FirebasePlatform::Init(std::function<void()> onInitializeComplete) {
  // The flag is set only after a successful check, so Init can be called again after a failed one.
  if (m_IsInit) return;
  m_OnInitializeComplete = std::move(onInitializeComplete);
  Service().CheckDependencies([this](bool available, std::string status) {
    // The status is stored before InitializeFirebase runs, because Ready needs both it and
    // m_IsInit. The completion callback can therefore send events straight away.
    dependencyStatus = {available, status};
    if (available) return InitializeFirebase();
    DorvLogger::Log("Could not resolve all analytics dependencies: " + status);
    if (onUnavailable) onUnavailable();
  });
}

void FirebasePlatform::InitializeFirebase() {
  m_IsInit = true;
  Service().SetCollectionEnabled(true);
  Service().SetCrashReportsFatal(true);
  DorvLogger::Log("Analytics app id: " + Service().AppId());
  if (m_OnInitializeComplete) m_OnInitializeComplete();
}

void FirebasePlatform::SetUserId(const std::string& userId) {
  if (Ready()) Service().SetUserId(userId);
}

void FirebasePlatform::SendEvent(const std::string& eventName, const json::Value& param) {
  ServiceParams params;
  // A null value means no parameter at all, so the event still goes out but without a "param"
  // entry.
  if (!param.IsNull()) params.emplace_back("param", param);
  SendEvent(eventName, params);
}

void FirebasePlatform::SendEvent(const std::string& eventName, ServiceParams& parameters) {
  if (!Ready()) return;
  if (DorvLogger::IsVerboseLoggingEnabled()) {
    // The log line shows just the caller's parameters; the shared ones are added later in
    // GetParams.
    std::string line = "FirebasePlatform : " + eventName;
    if (!parameters.empty()) line += " & ";
    for (size_t i = 0; i < parameters.size(); ++i)
      line +=
          parameters[i].first + " - " + Text(parameters[i].second) + (i + 1 < parameters.size() ? "," : "");
    DorvLogger::Log(line);
  }
  Service().LogEvent(eventName, GetParams(&parameters));
}

platform::TypedParams FirebasePlatform::GetParams(const ServiceParams* parameters) {
  // Runs before the shared parameters are collected, so a handler that reads the active days there
  // gets the updated state.
  StatusManager::UpdateActiveDays();
  platform::TypedParams out;
  ServiceParams common;
  DorvEventHandler::GetPublicParams(common);
  // Entries are appended without looking for an equal name, so a caller's parameter does not
  // replace a shared one: both end up in the list, the shared one first.
  for (const auto& [k, v] : common) AddParameter(out, k, v);
  if (parameters)
    for (const auto& [k, v] : *parameters) AddParameter(out, k, v);
  out.emplace_back("network_state", int64_t{platform::Ports::Get().device->Reachability()});
  out.emplace_back("sdk_version", StatusConst::SDKVersion);
  // Left out altogether when there is no identifier, so the list can end with "sdk_version".
  if (std::string idfv = StatusManager::GetIDFV(); !idfv.empty()) out.emplace_back("user_idfv", idfv);
  return out;
}

void FirebasePlatform::AddParameter(platform::TypedParams& out, const std::string& name,
                                    const json::Value& value) {
  // Whole numbers and fractions keep their numeric type: 5 goes out as an integer and 0.5 as a
  // double, while true falls to the default case and becomes the text "True".
  switch (value.GetKind()) {
    case json::Value::Kind::Int:
      out.emplace_back(name, *value.AsInt());
      return;
    case json::Value::Kind::Float:
      out.emplace_back(name, *value.AsDouble());
      return;
    case json::Value::Kind::Null:
      out.emplace_back(name, json::Value());
      return;
    default:
      out.emplace_back(name, Text(value));
      return;
  }
}

void FirebasePlatform::EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                            const std::string& cart) {
  ServiceParams p{{AnalyticsNames::VirtualCurrencyName, currency},
                  {AnalyticsNames::Value, value},
                  {"cart", cart},
                  {"type", type}};
  SendEvent(AnalyticsNames::EarnVirtualCurrency, p);
}

void FirebasePlatform::SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                             const std::string& cart) {
  ServiceParams p{{AnalyticsNames::VirtualCurrencyName, currency},
                  {AnalyticsNames::Value, value},
                  {"cart", cart},
                  {"type", type}};
  SendEvent(AnalyticsNames::SpendVirtualCurrency, p);
}

void FirebasePlatform::Purchase(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, double price, const std::string& cart,
                                const std::string& currency) {
  ServiceParams p{{AnalyticsNames::ItemId, productId},
                  {AnalyticsNames::ItemName, productName},
                  {AnalyticsNames::Value, price},
                  {AnalyticsNames::Currency, currency},
                  {AnalyticsNames::TransactionId, transactionId},
                  {"cart", cart}};
  SendEvent(AnalyticsNames::Purchase, p);
}

void FirebasePlatform::UserProperty(const std::string& name, const std::string& value) {
  if (!Ready()) return;
  DorvLogger::Log("FirebasePlatform UserProperty :  " + name + " = " + value);
  Service().SetUserProperty(name, value);
}

void FirebasePlatform::SendException(const std::string& what) {
  if (Ready()) Service().ReportException(what);
}

}  // namespace Dorvane
