#pragma once
// The two gates between the first start and the ads: the game's privacy
// notice, accepted once per install, and the consent flow, which retries
// with a growing delay until ads may be requested.
#include <functional>
#include <string>

#include "services/privacy/dorv_utils.h"

namespace Dorvane {

class PrivacyManager {
 public:
  static constexpr const char* PrivacyPolicyShown = "dorv_privacy_policy_shown";
  static constexpr const char* TAG = "Privacy";

  enum class ResultCode { SUCCESS = 0, FAIL = 1, FORMFAIL = 2 };
  struct RequestResult {
    ResultCode Code = ResultCode::SUCCESS;
    std::string Message;
  };

  static void InitializePrivacyAndATTFlow(std::function<void()> callback);
  // Calls back with true once ads may be requested; never with false.
  static void InitializeGoogleUMPFlow(std::function<void(bool)> callback);
  static bool CanRequestAds();
  static bool HasUserConsent();
  static bool IsPrivacyObtained() { return HasUserConsent(); }
  static bool IsATTObtained() { return true; }
  static void ShowAttPrompt(std::function<void(bool)> callback);
  static void UpdateConstentInfo(std::function<void(const RequestResult&)> callback);
  static void ResetConsent();
  static void ShowPrivacyOptionsForm(std::function<void(bool)> callback);
  static void ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                const std::string& privacyUrl, std::function<void()> continueCallback);
  static void HandleDialogCallback(const std::string& functionName);
  // The maker's utility class and the callback object of its dialog, made
  // at their first use.
  static DorvUtils& Utils();
  static DorvUtils::DialogCallback& DialogCallback();
  static int RetryAttempt() { return retryAttempt; }
  static void ResetProcess() { retryAttempt = 0; }

 private:
  static inline int retryAttempt = 0;
  static inline std::function<void()> onContinueClickEvent;
};

}  // namespace Dorvane
using Dorvane::PrivacyManager;
