#include "services/remoteconfig/firebase_remote_config.h"

#include <charconv>
#include <map>

#include "services/dorv_event_handler.h"

namespace Dorvane {
namespace {
std::map<std::string, std::string>& Values() {
  static std::map<std::string, std::string> values;
  return values;
}
}  // namespace

void FirebaseRemoteConfig::Initialization(const std::string&, std::function<void()> done) {
  ServiceParams defaults;
  for (auto& fill : DorvEventHandler::OnDefaultRemoteConfigEvent) fill(defaults);
  for (auto& [key, value] : defaults) Values().try_emplace(key, value);
  if (done) done();
}

std::string FirebaseRemoteConfig::GetString(const std::string& key, const std::string& fallback) {
  auto it = Values().find(key);
  return it == Values().end() ? fallback : it->second;
}

int64_t FirebaseRemoteConfig::GetLong(const std::string& key, int64_t fallback) {
  std::string s = GetString(key);
  int64_t v = fallback;
  if (!s.empty()) std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}
}  // namespace Dorvane
