#pragma once
// The service layer's hub of requests to the game: show the privacy notice,
// add the common analytics parameters, supply remote-configuration defaults.
// The game subscribes at boot; the service layer raises.
#include <functional>
#include <map>
#include <string>
#include <vector>

using ServiceParams = std::vector<std::pair<std::string, std::string>>;

struct DorvEventHandler {
  using PrivacyFlow = std::function<void(std::function<void()> onContinue)>;
  using ParamsFill = std::function<void(ServiceParams& params)>;

  static inline std::vector<PrivacyFlow> OnShowPrivacyPolicyFlowEvent;
  static inline std::vector<ParamsFill> OnPublicParamsEvent;
  static inline std::vector<ParamsFill> OnDefaultRemoteConfigEvent;
};

struct DorvLogger {
  static inline bool verbose = false;
  static void SetVerboseLogging(bool on) { verbose = on; }
};
