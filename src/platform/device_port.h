#pragma once
// What the service layer asks of the device itself: versions, reachability,
// locale, video memory, opening links and mail, haptics and the native dialog.
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The device's vibrator: short named patterns, and whether it can vibrate
// at all. A call that the device can't make throws.
class MyVibrator {
 public:
  virtual ~MyVibrator() = default;
  virtual void VibrateClick() = 0;
  virtual void VibrateTick() = 0;
  virtual void VibrateDoubleClick() = 0;
  virtual bool VibrateSupported() = 0;
};

class DevicePort {
 public:
  virtual ~DevicePort() = default;
  virtual std::string AppVersion() const = 0;
  virtual int VersionCode() const = 0;
  virtual std::string ProductName() const = 0;
  virtual std::string PackageId() const = 0;
  // 0 not reachable, 1 carrier data, 2 local-area network.
  virtual int Reachability() const = 0;
  virtual std::string Country() const = 0;
  virtual std::string LanguageName() const = 0;
  virtual std::string DeviceName() const = 0;
  virtual std::string OsText() const = 0;
  // "Android", "iOS", "macOS" or the name of another platform.
  virtual std::string RuntimePlatform() const = 0;
  virtual std::string ScreenText() const = 0;
  // The graphics memory the device reports, in MB (shared memory counts on
  // a phone, whose GPU has none of its own).
  virtual int GraphicsMemoryMb() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Haptic() = 0;
  // The display's density: pixels per density-independent unit (a phone's
  // baseline screen gives 1). Throws when the display doesn't say.
  virtual float Density() const = 0;
  // The vibrator, shared with whoever keeps it; none when the device has
  // no vibrator class at all.
  virtual std::shared_ptr<MyVibrator> VibratorClass() = 0;
  // The native privacy dialog; onEvent gets the pressed button's name.
  virtual void ShowNativeDialog(const std::string& appName, const std::string& termsUrl,
                                const std::string& privacyUrl, std::function<void(std::string)> onEvent) = 0;
};

}  // namespace platform
