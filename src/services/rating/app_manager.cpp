/*
 * Turns two remote config texts into records and decides from one of them whether to raise the
 * hub's upgrade event. ShowAppUpgradeFlow stops at the first reason not to ask, logs it, and marks
 * an optional prompt in the prefs once raised.
 */
#include "services/rating/app_manager.h"

#include <fmt/format.h>

#include "engine/store/prefs.h"
#include "platform/ports.h"
#include "services/dorv_event_handler.h"
#include "services/remoteconfig/firebase_remote_config.h"

namespace Dorvane {
namespace {
// Remote text that cannot be read is logged and counts as no record.
template <class T>
std::optional<T> ReadRemote(const std::string& text, const char* what) {
  // Empty text returns before the parser, so a record that is simply not set logs no error.
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<T> v = json::Read<T>(text, &error);
  if (!v) DorvLogger::LogError(fmt::format("{} unreadable: {}", what, error));
  return v;
}
}  // namespace

int AppManager::GetVersionCode() { return platform::Ports::Get().device->VersionCode(); }

std::optional<VersionInfo> AppManager::RequiredVersionInfo() {
  return ReadRemote<VersionInfo>(FirebaseRemoteConfig::UpgradeConfig(), "app_upgrade_config");
}

std::vector<AppInfo> AppManager::GetDistributionAppInfos() {
  return ReadRemote<std::vector<AppInfo>>(FirebaseRemoteConfig::DistributionConfig(),
                                          "app_distribution_config")
      .value_or(std::vector<AppInfo>{});
}

void AppManager::ShowAppUpgradeFlow() {
  std::string text = FirebaseRemoteConfig::UpgradeConfig();
  if (text.empty()) return DorvLogger::Log("serverVersion config null");
  std::optional<VersionInfo> info = ReadRemote<VersionInfo>(text, "app_upgrade_config");
  if (!info) return DorvLogger::Log("versionInfo null");
  // One key per required version: code 42 gives "dorvane_version_42", so a later 43 can prompt
  // again.
  std::string key = fmt::format(VERSION_KEY, info->androidVersionCode);
  if (Prefs::Shared().Has(key)) return DorvLogger::Log("this version has shown");
  if (GetVersionCode() >= info->androidVersionCode) return DorvLogger::Log("update not need");
  DorvEventHandler::ShowAppUpgradeFlowEvent();
  // A forced upgrade leaves no mark, so it does not silence the next call while the installed code
  // is still lower.
  if (!info->isForce) Prefs::Shared().SetInt(key, 1);
}

}  // namespace Dorvane
