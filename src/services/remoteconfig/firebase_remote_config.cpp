/*
 * Merges the default settings, hands them to the remote service, starts a fetch once they are set,
 * and converts values to the type the caller wants. Initialization leads to FetchDataAsync through
 * the SetDefaults callback, and the caller's own callback runs when the fetch reports back. The
 * typed readers all go through Current, which prefers the service's value and falls back on the
 * defaults held here. They therefore answer before the fetch ends, and even before Initialization.
 */
#include "services/remoteconfig/firebase_remote_config.h"

#include <charconv>

#include "platform/ports.h"
#include "services/dorv_event_handler.h"

namespace Dorvane {
namespace {

constexpr std::pair<const char*, double> kTroasRules[] = {
    {"aeo_troas_iap", 0.01}, {"aeo_troas", 0.01},     {"aeo_troas_0003", 0.003}, {"aeo_troas_0005", 0.005},
    {"aeo_troas_002", 0.02}, {"aeo_troas_003", 0.03}, {"aeo_troas_004", 0.04},   {"aeo_troas_005", 0.05},
    {"aeo_troas_006", 0.06}, {"aeo_troas_008", 0.08}, {"aeo_troas_01", 0.1}};

// The rules are stored as JSON text, not as an array value, so GetStringValue hands them back in
// the form a remote string would have.
std::string TroasDefault() {
  json::Array rules;
  for (auto [name, threshold] : kTroasRules)
    rules.push_back(json::Object{{"event_name", name}, {"thresold_float", threshold}});
  return json::Value(std::move(rules)).Dump();
}

// The defaults registered with the service: the built-in ones, with the
// game's over them once the start-up has asked for those.
ServiceParams defaultsDict;
std::function<void()> g_InitializeCallback;

platform::RemoteValuesService& Service() { return *platform::Ports::Get().remote; }

// A key found neither in the service nor in the defaults gives a null value, which HasValue tests
// for and the readers turn into zero, false, empty text or the caller's default.
json::Value Current(const std::string& key) {
  if (std::optional<json::Value> v = Service().Value(key)) return *v;
  // The conditional makes a temporary list, a copy when defaultsDict is filled, and the loop keeps
  // it alive; the match is copied out on return.
  for (const auto& [k, v] : defaultsDict.empty() ? FirebaseRemoteConfig::BuiltInDefaults() : defaultsDict)
    if (k == key) return v;
  return {};
}

}  // namespace

ServiceParams FirebaseRemoteConfig::BuiltInDefaults() {
  return {{"rewarded_ad_cs_config", int64_t{3}},
          {"app_upgrade_config", ""},
          {"app_distribution_config", ""},
          {"daily_fullscreen_iap", int64_t{8}},
          {"ads_tcpa_config", ""},
          {"ads_troas_config", TroasDefault()},
          {"count_event_config", ""},
          {"ads_config_info", ""},
          {"banner_enable", true}};
}

void FirebaseRemoteConfig::Initialization(const std::string& defaultAdsConfig,
                                          std::function<void()> initializeCallback) {
  g_InitializeCallback = std::move(initializeCallback);
  ServiceParams game;
  DorvEventHandler::DefaultRemoteConfigEvent(game);
  ServiceParams defaults = BuiltInDefaults();
  for (auto& entry : game) {
    // Erasing before appending keeps one entry per name. A game default for banner_enable replaces
    // the built-in one and moves to the end, and if the game lists a name twice the later entry
    // wins.
    std::erase_if(defaults, [&](const auto& d) { return d.first == entry.first; });
    defaults.push_back(entry);
  }
  // Applied last, so a non-empty argument beats both the built-in and the game's ads_config_info.
  if (!defaultAdsConfig.empty()) {
    std::erase_if(defaults, [](const auto& d) { return d.first == "ads_config_info"; });
    defaults.emplace_back("ads_config_info", defaultAdsConfig);
  }
  // Stored before the service is called, so readers see the merged list while the service is still
  // working.
  defaultsDict = defaults;
  Service().SetDefaults(defaults, [] {
    DorvLogger::Log("RemoteConfig set defaults finished.");
    FetchDataAsync();
  });
}

void FirebaseRemoteConfig::FetchDataAsync() {
  DorvLogger::Log("Fetching data...");
  Service().Fetch(0, [](const platform::FetchResult& r) {
    using End = platform::FetchResult::End;
    using Status = platform::FetchResult::Status;
    DorvLogger::Log(r.end == End::Canceled  ? "Fetch canceled."
                    : r.end == End::Faulted ? "Fetch encountered an error."
                                            : "Fetch completed successfully!");
    // Only a Success status activates the fetched values; the other outcomes just log and leave
    // the readers on what they had.
    switch (r.status) {
      case Status::Success:
        Service().Activate({});
        DorvLogger::Log("Remote data loaded and ready (last fetch time " + r.fetchTime + ").");
        break;
      case Status::Throttled:
        DorvLogger::Log("Fetch throttled until " + r.throttledUntil);
        break;
      case Status::Failure:
        DorvLogger::Log("Fetch failed for unknown reason");
        break;
      case Status::Pending:
        DorvLogger::Log("Latest Fetch call still pending.");
        break;
    }
    if (DorvLogger::IsVerboseLoggingEnabled())
      for (const std::string& key : Service().Keys()) DorvLogger::Log(key + ": " + GetStringValue(key));
    // Runs after failures too, so start-up can't hang on a bad network. The callback is not
    // cleared, so a later FetchDataAsync calls it again.
    if (g_InitializeCallback) g_InitializeCallback();
  });
}

bool FirebaseRemoteConfig::HasValue(const std::string& key) { return !Current(key).IsNull(); }

// Tries integer, then double cut toward zero, then bool as 1 or 0, then text. Text is read up to
// the first character that doesn't fit, so "12abc" gives 12, while "abc" or a number too large for
// 64 bits gives 0.
int64_t FirebaseRemoteConfig::GetLongValue(const std::string& key) {
  json::Value v = Current(key);
  if (std::optional<int64_t> i = v.AsInt()) return *i;
  if (std::optional<double> d = v.AsDouble()) return static_cast<int64_t>(*d);
  if (std::optional<bool> b = v.AsBool()) return *b ? 1 : 0;
  const std::string* s = v.AsString();
  int64_t out = 0;
  if (s) std::from_chars(s->data(), s->data() + s->size(), out);
  return out;
}

bool FirebaseRemoteConfig::GetBoolValue(const std::string& key) {
  json::Value v = Current(key);
  if (std::optional<bool> b = v.AsBool()) return *b;
  if (std::optional<double> d = v.AsDouble()) return *d != 0;
  const std::string* s = v.AsString();
  // The match is exact: "TRUE" or "yes" reads as false, as does a missing key.
  return s && (*s == "true" || *s == "1" || *s == "True");
}

std::string FirebaseRemoteConfig::GetStringValue(const std::string& key) {
  json::Value v = Current(key);
  if (const std::string* s = v.AsString()) return *s;
  if (v.IsNull()) return {};
  // The kind check keeps a number or text that AsBool might accept from being written as true or
  // false; such values go on to Dump.
  if (std::optional<bool> b = v.AsBool(); b && v.GetKind() == json::Value::Kind::Bool)
    return *b ? "true" : "false";
  return v.Dump();
}

double FirebaseRemoteConfig::GetDoubleValue(const std::string& key, double defaultValue) {
  json::Value v = Current(key);
  if (std::optional<double> d = v.AsDouble()) return *d;
  const std::string* s = v.AsString();
  double out = defaultValue;
  if (s && !s->empty()) {
    auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
    // Text that doesn't start with a number, or is out of range, gives the default; trailing
    // characters are ignored, so "0.5x" gives 0.5.
    if (ec != std::errc()) return defaultValue;
  }
  return out;
}

}  // namespace Dorvane
