/*
 * Holds the one BuildSettings object of the process and fills it from packed JSON text. Get and
 * Reload both go through Current, whose function-local static does the first read. Reload assigns
 * into that same object, so references obtained from Get stay valid but show the new values.
 */
#include "framework/core/game_config.h"

#include <cctype>
#include <optional>

#include "engine/core/log.h"
#include "framework/core/resources.h"

namespace {
BuildSettings& Current() {
  // The initialiser runs once, on the first call. Missing or unreadable text is logged and leaves
  // the defaults from the struct.
  static BuildSettings settings = [] {
    BuildSettings s;
    std::optional<std::string> text = Resources::LoadText("BuildSettings");
    if (!text) {
      logging::Warn("BuildSettings not found; using the built-in settings");
      return s;
    }
    std::string error;
    std::optional<BuildSettings> read = json::Read<BuildSettings>(*text, &error);
    if (!read) logging::Error("BuildSettings can't be read ({}); using the built-in settings", error);
    return read ? *read : s;
  }();
  return settings;
}
}  // namespace

// Ties each JSON key to its field. The strings are the file's keys, so renaming one stops existing
// files from filling that field.
void BuildSettings::Describe(json::Fields& f) {
  f("Version", Version);
  f("Product", Product);
  f("ShowLog", ShowLog);
  f("UseTestConfig", UseTestConfig);
  f("ProductName", ProductName);
  f("AppId", AppId);
  f("TermsUrl", TermsUrl);
  f("PrivacyUrl", PrivacyUrl);
  f("FeedbackMail", FeedbackMail);
  f("StorePage", StorePage);
  f("StoreAppsUrl", StoreAppsUrl);
  f("TimeServers", TimeServers);
  f("InterstitialUnit", InterstitialUnit);
  f("RewardedUnit", RewardedUnit);
  f("BannerUnit", BannerUnit);
  f("AppOpenUnit", AppOpenUnit);
  f("AdSdkKey", AdSdkKey);
  f("AnalyticsToken", AnalyticsToken);
  f("AttributionToken", AttributionToken);
  f("PurchaseEventToken", PurchaseEventToken);
  f("SocialAppId", SocialAppId);
  f("BidderAppId", BidderAppId);
  f("BidderBannerUnit", BidderBannerUnit);
}

const BuildSettings& BuildSettings::Get() { return Current(); }

void BuildSettings::Reload() {
  std::optional<std::string> text = Resources::LoadText("BuildSettings");
  std::optional<BuildSettings> read = text ? json::Read<BuildSettings>(*text) : std::nullopt;
  // A failed read resets every field to its default instead of keeping the earlier values, and
  // logs nothing here.
  Current() = read ? *read : BuildSettings{};
}

bool BuildSettings::VersionIsTest(const std::string& version) {
  if (version.empty()) return false;
  char last = version.back();
  // "1.0.3" and "1.0.13" are test versions; "1.0.2" and "1.0.3b" are not. The cast is needed
  // because isdigit is undefined for negative char values.
  int digit = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0;
  return digit % 2 == 1;
}
