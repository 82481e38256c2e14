#pragma once
// Decides when the game should be asked to show an upgrade prompt, and reads
// the remote records of the required version and of the maker's other apps.
// Nothing in the game calls it yet; it is complete but idle.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Dorvane {

struct VersionInfo {
  std::string iOSBuildNumber;
  int androidVersionCode = 0;
  std::string version;
  std::string downloadLink;
  bool isForce = false;
  void Describe(json::Fields& f) {
    f("iOSBuildNumber", iOSBuildNumber);
    f("androidVersionCode", androidVersionCode);
    f("version", version);
    f("downloadLink", downloadLink);
    f("isForce", isForce);
  }
};

struct AppInfo {
  std::string bundleId, appName, iconLink, downloadLink;
  void Describe(json::Fields& f) {
    f("bundleId", bundleId);
    f("appName", appName);
    f("iconLink", iconLink);
    f("downloadLink", downloadLink);
  }
};

class AppManager {
 public:
  static constexpr const char* VERSION_KEY = "dorvane_version_{}";
  static void ShowAppUpgradeFlow();
  static int GetVersionCode();
  // None when the remote record is empty or unreadable.
  static std::optional<VersionInfo> RequiredVersionInfo();
  static std::vector<AppInfo> GetDistributionAppInfos();
};

}  // namespace Dorvane
