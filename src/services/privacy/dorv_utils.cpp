/*
 * Links the privacy layer and the device's native dialog in both directions: CallStatic opens the
 * dialog, and a button report returns through the callback object to
 * PrivacyManager::HandleDialogCallback.
 */
#include "services/privacy/dorv_utils.h"

#include "platform/ports.h"
#include "services/dorv_logger.h"
#include "services/privacy/privacy_manager.h"

namespace Dorvane {

bool DorvUtils::CallStatic(const std::string& method, const std::string& appName, const std::string& termsUrl,
                           const std::string& privacyUrl, DialogCallback& callback) {
  if (method != kShowPrivacyDialog) {
    DorvLogger::LogError("DorvUtils has no static method " + method);
    return false;
  }
  // The lambda holds a reference, not a copy, and uses it when a button is reported.
  platform::Ports::Get().device->ShowNativeDialog(
      appName, termsUrl, privacyUrl, [&callback](std::string button) { callback.onEvent(button); });
  return true;
}

void DialogCallbackProxy::onEvent(const std::string& function) {
  PrivacyManager::HandleDialogCallback(function);
}

}  // namespace Dorvane
