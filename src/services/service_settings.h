#pragma once
// Settings of the build that the service layer needs: identifiers, keys and
// addresses. The boot fills them from the build's settings file before the
// services start; until then they are examples. Keys and tokens are never logged.
#include <string>

namespace Dorvane {

struct ServiceSettings {
  std::string packagePrefix = "com.dorvane";
  std::string feedbackAddress = "feedback@lumbrel.invalid";
  std::string mediationSdkKey;
  std::string mediationPlatformName = "local_mediation";
  std::string attributionMediationSource = "local_mediation";
  std::string storePage = "https://play.example/lumbrel";

  static ServiceSettings& Get() {
    static ServiceSettings settings;
    return settings;
  }
};

}  // namespace Dorvane
