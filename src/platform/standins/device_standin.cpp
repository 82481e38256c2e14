/*
 * Answers device questions from the machine and the window, and journals what would leave the app.
 * The vibrator is a separate object, made on first use and shared with its callers, that records
 * under its own port name. Failure shows in different ways: Reachability gives 0, GraphicsMemoryMb
 * gives 0 and Density throws.
 */
#include "platform/standins/device_standin.h"

#include <fmt/format.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/host/app.h"
#include "engine/host/haptics.h"
#include "engine/ui/pointer_input.h"
#include "platform/journal.h"
#include "platform/port_mode.h"

namespace platform {
namespace {
constexpr const char* kPort = "device";
constexpr const char* kVibratorPort = "vibrator";
// Rumble strengths (0 to 1) and lengths of the three patterns.
constexpr float kClickStrength = 0.5f;
constexpr unsigned kClickMs = 20;
constexpr float kTickStrength = 0.3f;
constexpr unsigned kTickMs = 10;
constexpr double kDoubleClickGapSeconds = 0.08;

// Rumbles the machine's haptic device when it has one; journals every call.
class MachineVibrator : public MyVibrator, public std::enable_shared_from_this<MachineVibrator> {
 public:
  void VibrateClick() override {
    Journal::Get().Write(kVibratorPort, "VibrateClick");
    host::Haptics::Get().Rumble(kClickStrength, kClickMs);
  }
  void VibrateTick() override {
    Journal::Get().Write(kVibratorPort, "VibrateTick");
    host::Haptics::Get().Rumble(kTickStrength, kTickMs);
  }
  // Two click pulses, the second started 80 ms after the first, which leaves about 60 ms of rest
  // after its 20 ms. The journal gets one record for the pair.
  void VibrateDoubleClick() override {
    Journal::Get().Write(kVibratorPort, "VibrateDoubleClick");
    host::Haptics::Get().Rumble(kClickStrength, kClickMs);
    // The weak pointer keeps a waiting pulse from holding the vibrator alive; if it is gone by
    // then, the pulse is dropped. This needs the object to be owned by a shared_ptr, as
    // VibratorClass makes it.
    After(kDoubleClickGapSeconds, [weak = weak_from_this()] {
      if (weak.lock()) host::Haptics::Get().Rumble(kClickStrength, kClickMs);
    });
  }
  bool VibrateSupported() override {
    bool supported = host::Haptics::Get().Supported();
    Journal::Get().Write(kVibratorPort, "VibrateSupported", {}, json::Object{{"supported", supported}});
    return supported;
  }
};
}  // namespace

// Only the failing mode makes the device unreachable; a silent port still answers 2.
int DeviceStandIn::Reachability() const { return ModeOf(kPort) == PortMode::Fail ? 0 : 2; }

// Mail links differ from others only in the record's name; both keep the full address.
void DeviceStandIn::OpenUrl(const std::string& url) {
  Journal::Get().Write(kPort, url.starts_with("mailto:") ? "mail" : "openUrl", {},
                       json::Object{{"url", url}});
}

std::string DeviceStandIn::ScreenText() const {
  glm::ivec2 size = input::ScreenSize();
  return fmt::format("{} x {}", size.x, size.y);
}

int DeviceStandIn::GraphicsMemoryMb() const {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 for a value it cannot tell; 0 then stands for unknown.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before the product, which can pass 32 bits: 2097152 pages of 4096 bytes are 8 GB and
  // come out as 8192.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// Journalled only; unlike the vibrator's calls it does not rumble anything.
void DeviceStandIn::Haptic() { Journal::Get().Write(kPort, "haptic"); }

float DeviceStandIn::Density() const {
  std::optional<float> density = host::App::Get().DisplayDensity();
  // Written before the throw, so a failed query also leaves a record, with a null density.
  Journal::Get().Write(kPort, "density", {},
                       json::Object{{"density", density ? json::Value(*density) : json::Value()}});
  // Callers must be ready for the exception, as no default density is made up.
  if (!density) throw std::runtime_error("the display gives no density");
  return *density;
}

std::shared_ptr<MyVibrator> DeviceStandIn::VibratorClass() {
  // Later calls return the same object, so callers share one vibrator.
  if (!m_Vibrator) m_Vibrator = std::make_shared<MachineVibrator>();
  return m_Vibrator;
}

void DeviceStandIn::ShowNativeDialog(const std::string& appName, const std::string& /*termsUrl*/,
                                     const std::string& /*privacyUrl*/,
                                     std::function<void(std::string)> onEvent) {
  Journal::Get().Write(kPort, "nativeDialog", {}, json::Object{{"appName", appName}});
  // Answered after the call has returned; onEvent is called unchecked and must be set.
  After(0, [onEvent] { onEvent("OnPositiveButtonClicked"); });
}

}  // namespace platform
