/*
 * Runs the notice flow, the consent flow and the native dialog, which hand control back through
 * callbacks. The notice flow goes through the event hub and leaves a stored flag, so later starts
 * pass straight through. InitializeGoogleUMPFlow schedules itself again after a delay when
 * UpdateConstentInfo reports a failure. ShowPrivacyDialog stores a continuation that
 * HandleDialogCallback runs on a button press.
 */
#include "services/privacy/privacy_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/store/prefs.h"
#include "platform/ports.h"
#include "services/dorv_event_handler.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
constexpr int kMaxBackoffPower = 6;
platform::ConsentService& Service() { return *platform::Ports::Get().consent; }
// Indexed by the enum's value, so the names must stay in ResultCode's order: FORMFAIL = 2 picks
// the third.
const char* CodeName(PrivacyManager::ResultCode c) {
  constexpr const char* kNames[] = {"SUCCESS", "FAIL", "FORMFAIL"};
  return kNames[static_cast<int>(c)];
}
}  // namespace

bool PrivacyManager::CanRequestAds() { return StatusManager::IsEditor || Service().CanRequestAds(); }

bool PrivacyManager::HasUserConsent() { return Prefs::Shared().GetInt(PrivacyPolicyShown) == 1; }

void PrivacyManager::InitializePrivacyAndATTFlow(std::function<void()> callback) {
  if (HasUserConsent()) {
    if (callback) callback();
    return;
  }
  DorvEventHandler::ShowPrivacyPolicyFlowEvent([callback] {
    ShowAttPrompt([callback](bool) {
      if (callback) callback();
    });
  });
}

// Shows no prompt: it records the notice as accepted and reports true. The flag is written first,
// so HasUserConsent already holds inside the callback.
void PrivacyManager::ShowAttPrompt(std::function<void(bool)> callback) {
  Prefs::Shared().SetInt(PrivacyPolicyShown, 1);
  if (callback) callback(true);
}

void PrivacyManager::UpdateConstentInfo(std::function<void(const RequestResult&)> callback) {
  // Shared with the pending reply: once earlier consent has been reported at the end of this
  // method, a later successful update stays quiet and the caller does not hear success twice.
  auto reported = std::make_shared<bool>(false);
  Service().RequestInfoUpdate([callback, reported](platform::ConsentError error) {
    if (CanRequestAds()) {
      if (!*reported) callback({ResultCode::SUCCESS, "First success, no form"});
      return;
    }
    if (error) return callback({ResultCode::FAIL, *error});
    Service().LoadAndShowFormIfRequired([callback](platform::ConsentError formError) {
      if (CanRequestAds()) return callback({ResultCode::SUCCESS, "Consent form success"});
      if (formError) callback({ResultCode::FORMFAIL, *formError});
    });
  });
  // Checked after the request is issued, so the consent info is refreshed even when ads are
  // already allowed.
  if (CanRequestAds()) {
    *reported = true;
    callback({ResultCode::SUCCESS, "Previous success"});
  }
}

void PrivacyManager::InitializeGoogleUMPFlow(std::function<void(bool)> callback) {
  DorvLogger::Logf(TAG, "InitializeGoogleUMPFlow {}", retryAttempt);
  UpdateConstentInfo([callback](const RequestResult& result) {
    DorvLogger::Logf(TAG, "InitializeGoogleUMPFlow result: {}, message: {}", CodeName(result.Code),
                     result.Message);
    if (result.Code == ResultCode::SUCCESS) {
      if (callback) callback(true);
      retryAttempt = 0;
      return;
    }
    ++retryAttempt;
    // Attempt 1 waits 2, attempt 2 waits 4, and from attempt 6 on the wait stays at 64.
    float delay = static_cast<float>(std::pow(2.0, std::min(kMaxBackoffPower, retryAttempt)));
    StatusManager::Invoke([callback] { InitializeGoogleUMPFlow(callback); }, delay);
  });
}

void PrivacyManager::ResetConsent() {
  Prefs::Shared().Delete(PrivacyPolicyShown);
  Service().Reset();
}

void PrivacyManager::ShowPrivacyOptionsForm(std::function<void(bool)> callback) {
  DorvLogger::Log("Showing privacy options form.");
  Service().ShowPrivacyOptionsForm([callback](platform::ConsentError error) {
    if (error) DorvLogger::LogError("Error showing privacy options form with error: " + *error);
    // The caller learns whether the privacy options are still required, not whether the form
    // succeeded.
    if (callback) callback(Service().PrivacyOptionsRequired());
  });
}

void PrivacyManager::ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                       const std::string& privacyUrl,
                                       std::function<void()> continueCallback) {
  // There is one slot, so a second dialog replaces the first one's continuation. It is filled
  // before the dialog opens, so even an immediate button report finds it.
  onContinueClickEvent = std::move(continueCallback);
  DorvLogger::Log("ShowPrivacyDialog");
  Utils().CallStatic(DorvUtils::kShowPrivacyDialog, appName, termsUrl, privacyUrl, DialogCallback());
}

DorvUtils& PrivacyManager::Utils() {
  static DorvUtils utils;
  return utils;
}

DorvUtils::DialogCallback& PrivacyManager::DialogCallback() {
  static DialogCallbackProxy proxy;
  return proxy;
}

void PrivacyManager::HandleDialogCallback(const std::string& functionName) {
  // Either button lets the flow continue; other reports are ignored.
  if (functionName != "OnPositiveButtonClicked" && functionName != "OnNegativeButtonClicked") return;
  if (onContinueClickEvent) onContinueClickEvent();
}

}  // namespace Dorvane
