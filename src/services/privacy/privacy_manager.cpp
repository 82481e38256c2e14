#include "services/privacy/privacy_manager.h"

#include "engine/store/prefs.h"
#include "services/dorv_event_handler.h"

namespace {
constexpr const char* kAcceptedKey = "DorvPrivacyAccepted";
}

void PrivacyManager::InitializePrivacyAndATTFlow(std::function<void()> onDone) {
  if (Prefs::Shared().GetInt(kAcceptedKey) == 1 || DorvEventHandler::OnShowPrivacyPolicyFlowEvent.empty()) {
    if (onDone) onDone();
    return;
  }
  auto accepted = [onDone] {
    Prefs::Shared().SetInt(kAcceptedKey, 1);
    if (onDone) onDone();
  };
  for (auto& show : DorvEventHandler::OnShowPrivacyPolicyFlowEvent) show(accepted);
}

void PrivacyManager::InitializeGoogleUMPFlow(std::function<void(bool)> onDone) {
  if (onDone) onDone(true);
}
