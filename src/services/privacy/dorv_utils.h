#pragma once
// The maker's utility class on the device, reached through the native bridge
// (here the device port): its static "showPrivacyDialog" shows a native
// privacy dialog, which reports the pressed button to a callback object that
// implements the class's nested DialogCallback. Made without arguments.
#include <string>

namespace Dorvane {

class DorvUtils {
 public:
  // The native side's callback interface for the dialog's buttons.
  class DialogCallback {
   public:
    virtual ~DialogCallback() = default;
    virtual void onEvent(const std::string& function) = 0;
    virtual void onEvent(const std::string& function, const std::string& args) = 0;
  };

  static constexpr const char* kShowPrivacyDialog = "showPrivacyDialog";

  // Calls a static method of the class by name; false when the class has no
  // such method. The callback object must outlive the dialog.
  bool CallStatic(const std::string& method, const std::string& appName, const std::string& termsUrl,
                  const std::string& privacyUrl, DialogCallback& callback);
};

// Hands the native dialog's button reports to the privacy layer.
class DialogCallbackProxy : public DorvUtils::DialogCallback {
 public:
  void onEvent(const std::string& function) override;
  void onEvent(const std::string& /*function*/, const std::string& /*args*/) override {}
};

}  // namespace Dorvane
