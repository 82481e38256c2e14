/*
 * Keeps the app's open and active-day counts in Prefs and answers time questions measured from the
 * stored first open. SessionStart writes that moment once, as text from EncodeLocal, and
 * SecondsSinceFirstOpen decodes it for Hours, InDay, InHours and InHoursRange. Until it is stored,
 * the three range tests answer false and Hours answers INT_MAX. Delayed calls share one host
 * component, created on first use.
 */
#include "services/status_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "platform/ports.h"
#include "services/service_settings.h"

namespace Dorvane {
namespace {
// The stored date-time carries its kind in the top two bits; 2 is local.
constexpr uint64_t kLocalKind = uint64_t{2} << 62;
// Drops the two kind bits when reading. Ticks of 5 are stored as -9223372036854775803 and mask
// back to 5.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// Hosts the waiting routines of delayed calls; kept across scene loads.
class DelayedCallHost : public Component {};
Ref<DelayedCallHost> g_Host;

std::string TodaySign() {
  DateTime now = Clock::Get().LocalNow();
  return fmt::format("{}{}{}", now.Year(), now.Month(), now.Day());
}

std::string Escape(const std::string& text) {
  std::string out;
  // The unsigned type matters: std::isalnum is undefined for negative values, and bytes of
  // non-ASCII text must print as two hex digits. A space becomes %20 and a line break %0A.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '@')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}
}  // namespace

std::string StatusManager::EncodeLocal(int64_t ticks) {
  // Written as the signed 64-bit number it is, so a local time reads negative.
  return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalKind));
}

void StatusManager::SessionStart() {
  // Makes repeated calls harmless; without it each one would raise the open count.
  if (isInitialized) return;
  isInitialized = true;
  Prefs& prefs = Prefs::Shared();
  prefs.SetInt(StatusConst::AppOpenCount, prefs.GetInt(StatusConst::AppOpenCount) + 1);
  // An empty stored text marks the first open, so the time and the install version are written
  // together and later starts leave them as they are.
  if (prefs.GetString(StatusConst::AppFirstOpen).empty()) {
    isFirstOpen = true;
    prefs.SetString(StatusConst::AppFirstOpen, EncodeLocal(Clock::Get().LocalNow().ticks));
    prefs.SetString(StatusConst::AppFirstInstallVersion, platform::Ports::Get().device->AppVersion());
  }
  UpdateActiveDays();
}

// Counts days on which the app was used, not days elapsed: opens on Monday and Thursday give 2.
// The stored sign makes further calls on the same day do nothing.
void StatusManager::UpdateActiveDays() {
  Prefs& prefs = Prefs::Shared();
  std::string sign = TodaySign();
  if (prefs.GetString(StatusConst::ActiveDaySign) == sign) return;
  prefs.SetString(StatusConst::ActiveDaySign, sign);
  prefs.SetInt(StatusConst::ActiveDays, prefs.GetInt(StatusConst::ActiveDays) + 1);
}

int StatusManager::ActiveDays() { return Prefs::Shared().GetInt(StatusConst::ActiveDays); }
int StatusManager::Interstitials() { return Prefs::Shared().GetInt(StatusConst::Interstitials); }
int StatusManager::RewardedAds() { return Prefs::Shared().GetInt(StatusConst::RewardedVideos); }

// Returns false and leaves seconds untouched unless the whole stored text is one number; "12a" is
// rejected by the end check.
bool StatusManager::SecondsSinceFirstOpen(double& seconds) {
  std::string text = Prefs::Shared().GetString(StatusConst::AppFirstOpen);
  int64_t raw = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), raw);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  DateTime first{static_cast<int64_t>(static_cast<uint64_t>(raw) & kTicksMask)};
  seconds = Clock::Get().LocalNow().SecondsSince(first);
  return true;
}

int StatusManager::Hours() {
  double s = 0;
  // With no readable first open the age counts as huge, so a minimum-age test such as the one in
  // ShowRateReviewFlow passes.
  if (!SecondsSinceFirstOpen(s)) return INT_MAX;
  return static_cast<int>(s / 3600.0);
}

// A day here is 24 hours from the first open, not a calendar date. After a first open at 23:00,
// InDay(1) still holds at 22:00 the next evening.
bool StatusManager::InDay(int day) {
  double s = 0;
  return SecondsSinceFirstOpen(s) && s < day * 86400.0;
}

bool StatusManager::InHours(int hours) {
  double s = 0;
  return SecondsSinceFirstOpen(s) && s < hours * 3600.0;
}

// The start is included and the end is not, so ranges such as 0 to 24 and 24 to 48 meet without
// overlapping.
bool StatusManager::InHoursRange(int beginHours, int endHours) {
  double s = 0;
  return SecondsSinceFirstOpen(s) && beginHours * 3600.0 <= s && s < endHours * 3600.0;
}

void StatusManager::Invoke(std::function<void()> fn, float seconds) {
  if (!g_Host) {
    Node& node = Scene::Get().Create("DelayedCallHost", true);
    g_Host = Ref<DelayedCallHost>(node.Add<DelayedCallHost>());
  }
  // The function is captured by value because the caller's copy may be gone when the delay ends;
  // an empty one is ignored.
  g_Host->Invoke(seconds, [fn] {
    if (fn) fn();
  });
}

int64_t StatusManager::CurrentTimeMillis() {
  return static_cast<int64_t>(Clock::Get().UtcNow().ToUnixSeconds() * 1000.0);
}

std::string StatusManager::GetCountry() { return platform::Ports::Get().device->Country(); }

void StatusManager::Feedback() {
  platform::DevicePort& device = *platform::Ports::Get().device;
  std::string subject = "[USERFEED] " + device.ProductName();
  std::string body = fmt::format(
      "\n\n----------------------\nVersion: {}\nCountry: {}\nLanguage: {}\nDevice: {}\nOS: {}\nScreen: {}",
      device.AppVersion(), GetCountry(), device.LanguageName(), device.DeviceName(), device.OsText(),
      device.ScreenText());
  // Subject and body are escaped so that an ampersand or line break in the device texts can't cut
  // the mailto query short.
  device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", ServiceSettings::Get().feedbackAddress,
                             Escape(subject), Escape(body)));
}

// Prefs stay, so the next SessionStart counts one more open but doesn't report a first open if one
// is already stored.
void StatusManager::ResetProcess() {
  isInitialized = false;
  isFirstOpen = false;
  g_Host = nullptr;
}

}  // namespace Dorvane
