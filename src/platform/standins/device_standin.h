#pragma once
// The device as the desktop build has it: fixed version and locale, always
// reachable, links, mail and haptics journalled instead of leaving the
// machine, and the native dialog answering its positive button. The density
// comes from the window's display; the vibrator rumbles a haptic device of
// the machine when there is one, and journals every call either way.
#include "platform/device_port.h"

namespace platform {

class DeviceStandIn : public DevicePort {
 public:
  // The app's version; its last digit decides test mode.
  static inline std::string version = "1.0.1";
  static inline int versionCode = 101;
  // The desktop build stands for the Android phone.
  static inline std::string runtimePlatform = "Android";

  std::string AppVersion() const override { return version; }
  int VersionCode() const override { return versionCode; }
  std::string ProductName() const override { return "Lumbrel"; }
  std::string PackageId() const override { return "com.dorvane.lumbrel"; }
  int Reachability() const override;
  std::string Country() const override { return "US"; }
  std::string LanguageName() const override { return "English"; }
  std::string DeviceName() const override { return "Desktop"; }
  std::string OsText() const override { return "Linux"; }
  // The window's size in pixels, as a phone reports its screen.
  std::string ScreenText() const override;
  // The machine's memory, as a phone's GPU shares the phone's.
  int GraphicsMemoryMb() const override;
  std::string RuntimePlatform() const override { return runtimePlatform; }
  void OpenUrl(const std::string& url) override;
  void Haptic() override;
  float Density() const override;
  std::shared_ptr<MyVibrator> VibratorClass() override;
  void ShowNativeDialog(const std::string& appName, const std::string& termsUrl,
                        const std::string& privacyUrl, std::function<void(std::string)> onEvent) override;

 private:
  std::shared_ptr<MyVibrator> m_Vibrator;
};

}  // namespace platform
