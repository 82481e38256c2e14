/*
 * Writes text files and opens feedback mails. SendEmail reads the build settings and the device
 * port, has FeedbackBody lay the facts out and FeedbackMailLink encode them, then passes the link
 * to openUrl. That function object is shared state: replacing it redirects each later SendEmail.
 */
#include "framework/core/util_files.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "framework/core/game_config.h"
#include "platform/ports.h"

namespace Dorvane::Util {
namespace {
constexpr const char* kBodyRule = "----------------------";
}  // namespace

void CreateFile(const std::string& folder, const std::string& name, const std::string& text,
                const std::string& secondName) {
  // Makes missing parent folders too and accepts a folder that is already there; the stream below
  // would not create one.
  std::filesystem::create_directories(folder);
  std::string target = folder + "//" + name;
  if (!secondName.empty() && std::filesystem::exists(target)) target = folder + "//" + secondName;
  // Binary mode keeps line breaks as written on every platform, and trunc discards the earlier
  // contents of the chosen file.
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text << '\n';
}

std::string PercentEncode(const std::string& text) {
  std::string out;
  // Read as unsigned, a byte such as 0xC3 stays in the range isalnum accepts and prints as "%C3".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

std::string FeedbackMailLink(const std::string& address, const std::string& subject,
                             const std::string& body) {
  // Each part is encoded on its own, so an "&" or "#" in the body can't end it.
  return "mailto:" + address + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

std::string FeedbackBody(const std::string& version, const std::string& language, const std::string& device,
                         const std::string& os, const std::string& screen) {
  // The two leading line breaks leave empty space above the rule, ahead of the device facts.
  return fmt::format("\n\n{}\nVersion: {}\nLanguage: {}\nDevice: {}\nOS: {}\nScreen: {}", kBodyRule, version,
                     language, device, os, screen);
}

void SendEmail(const std::string& subject) {
  platform::DevicePort& device = *platform::Ports::Get().device;
  std::string body = FeedbackBody(BuildSettings::Get().Version, device.LanguageName(), device.DeviceName(),
                                  device.OsText(), device.ScreenText());
  openUrl(FeedbackMailLink(BuildSettings::Get().FeedbackMail, subject, body));
}

std::function<void(const std::string& url)> openUrl = [](const std::string& url) {
  platform::Ports::Get().device->OpenUrl(url);
};

}  // namespace Dorvane::Util
