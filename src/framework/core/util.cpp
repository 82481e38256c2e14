/*
 * Gathers free helpers for time, tile order, geometry, texts, files, mail and screen capture. Many
 * work from their arguments alone; others read the clock, the shared random source, the device
 * port, the screen size or the renderer at the moment of the call. Feedback mail is built in
 * steps: SendEmail collects the device facts, FeedbackBody lays them out, FeedbackMailLink encodes
 * them and openUrl, a replaceable function object, opens the result. Both capture functions read a
 * frame and pass it through CropFrame.
 */
#include "framework/core/util.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/game_config.h"
#include "platform/ports.h"

namespace Dorvane::Util {
namespace {
const DateTime kLivesEpoch = DateTime::FromCivil(2021, 1, 1);
constexpr const char* kBodyRule = "----------------------";

int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

int32_t Timestamp() { return TimestampAt(Clock::Get().LocalNow()); }

// The division drops part seconds, so exactly one day after the epoch gives 86400. Times before
// the epoch come out negative, and 32 bits last for about 68 years on either side.
int32_t TimestampAt(DateTime local) {
  return static_cast<int32_t>((local.ticks - kLivesEpoch.ticks) / DateTime::kTicksPerSecond);
}

// Weeks run from Monday 00:00 up to, but not including, the next Monday. Sunday is day 0 and is
// counted as 7, so a Sunday base goes back six days instead of forward one; a Wednesday (3) goes
// back two.
bool InSameWeek(DateTime base, DateTime target) {
  int weekday = base.DayOfWeek() == 0 ? 7 : base.DayOfWeek();
  DateTime monday = base.Date().AddDays(1 - weekday);
  DateTime nextMonday = monday.AddDays(7);
  return target >= monday && target < nextMonday;
}

// Shows two units at most and drops a smaller one that is zero, except in the day form, which
// always shows hours: 45 gives "0m 45s", 120 gives "2m", 3660 gives "1h 1m" and 90000 gives "1d
// 1h".
std::string ConvertTime(int s) {
  if (s < 3600) {
    std::string out = std::to_string(s % 3600 / 60) + "m";
    return s % 60 >= 1 ? out + " " + std::to_string(s % 60) + "s" : out;
  }
  if (s < 86400) {
    std::string out = std::to_string(s % 86400 / 3600) + "h";
    return s % 3600 / 60 >= 1 ? out + " " + std::to_string(s % 3600 / 60) + "m" : out;
  }
  return std::to_string(s / 86400 % 7) + "d " + std::to_string(s % 86400 / 3600) + "h";
}

// The fields change meaning at one hour, from minutes and seconds to hours and minutes: 3599 gives
// "59:59" and 3600 gives "01:00".
std::string ToTimeFormat(int seconds) {
  if (seconds >= 3600) return fmt::format("{:02}:{:02}", seconds / 3600, seconds % 3600 / 60);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Orders by layer, then by x - y. Different cells on one diagonal compare equal: (3,1) and (5,3)
// both give 2, so a result of 0 doesn't mean the same cell.
int LevelDataComapre(const CellPos& a, const CellPos& b) {
  if (a.layer != b.layer) return Sign(a.layer - b.layer);
  return Sign((a.x - a.y) - (b.x - b.y));
}

int Vector3IntCompare(const glm::ivec3& a, const glm::ivec3& b) {
  if (a.z != b.z) return Sign(a.z - b.z);
  return Sign((a.x - a.y) - (b.x - b.y));
}

// The overlap must have a positive area. Rectangles that only share an edge don't count: x 0 with
// width 10 against x 10 gives w = 0.
bool RectIsCoincide(const IntRect& a, const IntRect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  int h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0;
}

glm::vec3 Parabola(glm::vec3 start, glm::vec3 end, float height, float t) {
  float c = std::clamp(t, 0.f, 1.f);
  glm::vec3 p = start + (end - start) * c;
  // For t from 0 to 1 the factor 4(t - t*t) is 0 at both ends and 1 at t = 0.5, so the path rises
  // exactly `height` above the straight line at its middle.
  p.y += 4.f * height * (t - t * t);
  return p;
}

// Draws again until the value isn't excluded, so the range must hold at least one value outside
// `excluded`, or the loop never ends.
int GetRandomNumber(int min, int max, const std::vector<int>& excluded) {
  int v = Random::Shared().Range(min, max);
  while (std::find(excluded.begin(), excluded.end(), v) != excluded.end())
    v = Random::Shared().Range(min, max);
  return v;
}

// The upper bound passed to Range is the size itself, so this relies on Range leaving its maximum
// out. The list must not be empty.
int GetRandomIntRang(const std::vector<int>& values) {
  return values[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(values.size())))];
}

int Sum(const std::vector<int>& values) {
  int total = 0;
  for (int v : values) total += v;
  return total;
}

std::string GetPropsCountText(int count) {
  if (count >= 100) return "99+";
  if (count <= 0) return "0";
  return std::to_string(count);
}

std::string GetLevelNumberString(int level) { return (level <= 9 ? "0" : "") + std::to_string(level); }

std::string GetColorStringText(const std::string& hexColour, const std::string& text) {
  return fmt::format("<color=\"#{}\">{}</color>", hexColour, text);
}

// Takes 3, 6 or 8 hex digits without a "#"; other input gives black with the given alpha, and the
// check keeps stoi from throwing. Short forms double each digit, so "f80" is read as "ff8800". The
// last two of 8 digits are ignored, since alpha comes from the argument.
glm::vec4 ColorHtmlString(const std::string& hex, float alpha) {
  bool digits = (hex.size() == 6 || hex.size() == 8 || hex.size() == 3) &&
                std::all_of(hex.begin(), hex.end(),
                            [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!digits) return {0, 0, 0, alpha};
  std::string full = hex.size() == 3 ? std::string{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]} : hex;
  auto channel = [&](int i) {
    return static_cast<float>(std::stoi(full.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16)) / 255.f;
  };
  return {channel(0), channel(1), channel(2), alpha};
}

glm::vec4 CopyColor(glm::vec4 colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// The angle starts at the x axis and turns towards y, in the plane of the centre's z: 90 degrees
// gives a point `radius` above the centre.
glm::vec3 GetCircumferencePos(glm::vec3 centre, float degrees, float radius) {
  float r = glm::radians(degrees);
  return centre + glm::vec3(radius * std::cos(r), radius * std::sin(r), 0.f);
}

int AndroidPx2dp(int dp) {
  try {
    float density = platform::Ports::Get().device->Density();
    return static_cast<int>(static_cast<float>(dp) * density + 0.5f);
  } catch (const std::exception& e) {
    logging::Error("{}", e.what());
    return dp;
  }
}

glm::vec3 UIPostionToWorldPostion(const gfx::Camera& camera, glm::vec3 uiPosition, glm::vec3 own) {
  const glm::vec2 screen = glm::vec2(input::ScreenSize());
  const glm::vec4 viewport{0.f, 0.f, screen.x, screen.y};
  const glm::vec3 onScreen = glm::project(uiPosition, camera.view, camera.projection, viewport);
  // The camera's place and the way it looks, from its view.
  const glm::mat4 toWorld = glm::inverse(camera.view);
  const glm::vec3 eye{toWorld[3]};
  // The view looks along its own negative z axis, hence the minus sign.
  const glm::vec3 forward = -glm::normalize(glm::vec3(toWorld[2]));
  const float depth = std::abs(eye.z - own.z);
  // The screen point's ray, and the place on it `depth` in front of the camera.
  const glm::vec3 nearPoint =
      glm::unProject(glm::vec3(onScreen.x, onScreen.y, 0.f), camera.view, camera.projection, viewport);
  const glm::vec3 farPoint =
      glm::unProject(glm::vec3(onScreen.x, onScreen.y, 1.f), camera.view, camera.projection, viewport);
  const glm::vec3 ray = farPoint - nearPoint;
  const float along = glm::dot(ray, forward);
  // A ray at right angles to the view direction never reaches the wanted depth, and the division
  // below would blow up.
  if (std::abs(along) < 1e-6f) return nearPoint;
  // Solves for the share of the ray that ends `depth` ahead of the eye. With the near point 1
  // ahead, a ray 100 long and depth 11, the share is (11 - 1) / 100 = 0.1.
  return nearPoint + ray * ((depth - glm::dot(nearPoint - eye, forward)) / along);
}

void CreateFile(const std::string& folder, const std::string& name, const std::string& text,
                const std::string& secondName) {
  std::filesystem::create_directories(folder);
  std::string target = folder + "//" + name;
  // Only the first name is protected from overwriting; an existing file under the second name is
  // replaced.
  if (!secondName.empty() && std::filesystem::exists(target)) target = folder + "//" + secondName;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text << '\n';
}

// Works on bytes, so a space becomes "%20" and a two-byte UTF-8 letter becomes two escapes. The
// unsigned type keeps bytes above 127 valid for isalnum.
std::string PercentEncode(const std::string& text) {
  std::string out;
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
  return fmt::format("\n\n{}\nVersion: {}\nLanguage: {}\nDevice: {}\nOS: {}\nScreen: {}", kBodyRule, version,
                     language, device, os, screen);
}

void SendEmail(const std::string& subject) {
  platform::DevicePort& device = *platform::Ports::Get().device;
  std::string body = FeedbackBody(BuildSettings::Get().Version, device.LanguageName(), device.DeviceName(),
                                  device.OsText(), device.ScreenText());
  openUrl(FeedbackMailLink(BuildSettings::Get().FeedbackMail, subject, body));
}

// The port is looked up at each call, not when this object is set up, so the device present at
// that moment is used.
std::function<void(const std::string& url)> openUrl = [](const std::string& url) {
  platform::Ports::Get().device->OpenUrl(url);
};

// Multiplies before dividing, as whole numbers would otherwise lose the ratio: 1080 x 2400 gives
// 1080 * 1920 / 2400 = 864. A zero side gives 0 instead of a division by zero.
int GetScreenWidth(glm::ivec2 screen) { return screen.y > 0 ? screen.x * 1920 / screen.y : 0; }
int GetScreenHeight(glm::ivec2 screen) { return screen.x > 0 ? screen.y * 1080 / screen.x : 0; }
int GetScreenWidth() { return GetScreenWidth(input::ScreenSize()); }
int GetScreenHeight() { return GetScreenHeight(input::ScreenSize()); }

void ForceRebuildLayout(Node& rect) {
  if (LayoutGroup* layout = rect.Get<LayoutGroup>()) layout->Rebuild();
}

// The frame must hold four bytes for each pixel of frameSize. Negative rectangle sizes become 0
// and give an empty picture.
CaptureImage CropFrame(const std::vector<uint8_t>& rgbaTopFirst, glm::ivec2 frameSize, const IntRect& rect) {
  CaptureImage image{{std::max(rect.width, 0), std::max(rect.height, 0)}, 4, {}};
  image.pixels.assign(static_cast<size_t>(image.size.x) * image.size.y * 4, 0);
  for (int row = 0; row < image.size.y; ++row) {
    int fromBottom = rect.y + row;
    if (fromBottom < 0 || fromBottom >= frameSize.y) continue;
    // Source rows count from the top and the rectangle from the bottom: in a frame 100 high, 10
    // from the bottom is source row 89.
    int srcRow = frameSize.y - 1 - fromBottom;
    for (int col = 0; col < image.size.x; ++col) {
      int x = rect.x + col;
      if (x < 0 || x >= frameSize.x) continue;
      size_t src = (static_cast<size_t>(srcRow) * frameSize.x + x) * 4;
      size_t dst = (static_cast<size_t>(row) * image.size.x + col) * 4;
      std::copy_n(rgbaTopFirst.begin() + static_cast<std::ptrdiff_t>(src), 4,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(dst));
    }
  }
  return image;
}

CaptureImage GetCaptureTexture(const IntRect& rect) {
  glm::ivec2 size{0};
  std::vector<uint8_t> frame = gfx::Renderer::Get().ReadPixels(size);
  if (frame.empty()) return {};
  return CropFrame(frame, size, rect);
}

CaptureImage GetCaptureCameraTexture() {
  glm::ivec2 size{0};
  std::vector<uint8_t> frame = gfx::Renderer::Get().ReadPixels(size);
  if (frame.empty()) return {};
  // A crop of the whole frame serves to turn its rows bottom-up before the alpha bytes are
  // dropped.
  CaptureImage rgba = CropFrame(frame, size, {0, 0, size.x, size.y});
  CaptureImage rgb{size, 3, {}};
  rgb.pixels.reserve(rgba.pixels.size() / 4 * 3);
  for (size_t i = 0; i < rgba.pixels.size(); i += 4)
    rgb.pixels.insert(rgb.pixels.end(), &rgba.pixels[i], &rgba.pixels[i + 3]);
  return rgb;
}

}  // namespace Dorvane::Util
