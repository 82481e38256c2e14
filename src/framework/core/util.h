#pragma once
// General helpers: the lives' time stamp, week and duration texts, the
// position comparators, the rectangle test, the fly path, number texts and
// the feedback mail.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/date_time.h"

namespace gfx {
struct Camera;
}

class Node;

namespace Dorvane::Util {

// Whole seconds from 2021-01-01 00:00:00 to now, both on the local clock.
int32_t Timestamp();
int32_t TimestampAt(DateTime local);
bool InSameWeek(DateTime base, DateTime target);
std::string ConvertTime(int seconds);
std::string ToTimeFormat(int seconds);
struct CellPos {
  int x = 0, y = 0, layer = 0;
};
int LevelDataComapre(const CellPos& a, const CellPos& b);
int Vector3IntCompare(const glm::ivec3& a, const glm::ivec3& b);
struct IntRect {
  int x = 0, y = 0, width = 0, height = 0;
};
bool RectIsCoincide(const IntRect& a, const IntRect& b);
glm::vec3 Parabola(glm::vec3 start, glm::vec3 end, float height, float t);
int GetRandomNumber(int min, int max, const std::vector<int>& excluded = {});
int GetRandomIntRang(const std::vector<int>& values);
int Sum(const std::vector<int>& values);
std::string GetPropsCountText(int count);
std::string GetLevelNumberString(int level);
std::string GetColorStringText(const std::string& hexColour, const std::string& text);
glm::vec4 ColorHtmlString(const std::string& hex, float alpha = 1.f);
glm::vec4 CopyColor(glm::vec4 colour, float alpha);
glm::vec3 GetCircumferencePos(glm::vec3 centre, float degrees, float radius);
// A length in density-independent units in the display's pixels, rounded;
// the length itself when the device can't say its density (logged).
int AndroidPx2dp(int dp);
// A UI point (in the world) projected to the screen through the camera,
// then back into the world as far in front of the camera as `own` is.
glm::vec3 UIPostionToWorldPostion(const gfx::Camera& camera, glm::vec3 uiPosition, glm::vec3 own);
// Writes folder/name (or folder/secondName when that exists already and a
// second name is given) with the text and one line break.
void CreateFile(const std::string& folder, const std::string& name, const std::string& text,
                const std::string& secondName = {});

// Percent-encodes every byte outside the unreserved set.
std::string PercentEncode(const std::string& text);
// The feedback mail link: subject and body each encoded.
std::string FeedbackMailLink(const std::string& address, const std::string& subject, const std::string& body);
std::string FeedbackBody(const std::string& version, const std::string& language, const std::string& device,
                         const std::string& os, const std::string& screen);
// Composes the feedback mail and hands the link to the platform's opener.
void SendEmail(const std::string& subject = "[USERFEED] Lumbrel");
// Opens a link through the device port; a test may put its own opener here.
extern std::function<void(const std::string& url)> openUrl;

// The screen's width in a space 1920 high, and its height in one 1080 wide.
int GetScreenWidth(glm::ivec2 screen);
int GetScreenHeight(glm::ivec2 screen);
int GetScreenWidth();
int GetScreenHeight();
// Lays out the node's layout group now instead of before the next frame.
void ForceRebuildLayout(Node& rect);

// A captured picture, rows from the bottom up.
struct CaptureImage {
  glm::ivec2 size{0};
  int channels = 4;
  std::vector<uint8_t> pixels;
};
// The last drawn frame as RGB; empty when nothing is drawn.
CaptureImage GetCaptureCameraTexture();
// A rectangle of screen pixels from the lower-left corner, as RGBA.
CaptureImage GetCaptureTexture(const IntRect& rect);
// Cuts the rectangle out of a top-row-first RGBA frame; what lies outside
// the frame stays transparent black.
CaptureImage CropFrame(const std::vector<uint8_t>& rgbaTopFirst, glm::ivec2 frameSize, const IntRect& rect);

}  // namespace Dorvane::Util
