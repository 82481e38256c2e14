#include "platform/standins/device_standin.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/ui/pointer_input.h"
#include "platform/journal.h"
#include "platform/port_mode.h"

namespace platform {
namespace {
constexpr const char* kPort = "device";
}

int DeviceStandIn::Reachability() const { return ModeOf(kPort) == PortMode::Fail ? 0 : 2; }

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
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void DeviceStandIn::Haptic() { Journal::Get().Write(kPort, "haptic"); }

void DeviceStandIn::ShowNativeDialog(const std::string& appName, const std::string& termsUrl,
                                     const std::string& privacyUrl,
                                     std::function<void(std::string)> onEvent) {
  Journal::Get().Write(kPort, "nativeDialog", {}, json::Object{{"appName", appName}});
  After(0, [onEvent] { onEvent("OnPositiveButtonClicked"); });
}

}  // namespace platform
