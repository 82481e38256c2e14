#pragma once
// Settings of the build that the service layer needs: identifiers, keys and
// addresses. The app fills them from its build settings at start; the values
// here are the local build's. Keys and tokens are never logged.
#include <string>

namespace Dorvane {

struct ServiceSettings {
  std::string packagePrefix = "com.dorvane";
  std::string feedbackAddress = "feedback@lumbrel.invalid";
  std::string mediationSdkKey = "local-mediation-key";
  std::string mediationPlatformName = "local_mediation";
  std::string attributionMediationSource = "local_mediation";
  std::string storePage = "https://play.example/lumbrel";

  static ServiceSettings& Get() {
    static ServiceSettings settings;
    return settings;
  }
};

}  // namespace Dorvane
