#pragma once
// The screen's size in the canvas's terms and in the display's pixels, a UI
// point carried into the world, an immediate layout, and pictures of what was
// drawn.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "framework/core/util_geometry.h"

namespace gfx {
struct Camera;
}

class Node;

namespace Dorvane::Util {

// The screen's width in a space 1920 high, and its height in one 1080 wide.
int GetScreenWidth(glm::ivec2 screen);
int GetScreenHeight(glm::ivec2 screen);
int GetScreenWidth();
int GetScreenHeight();
// A length in density-independent units in the display's pixels, rounded;
// the length itself when the device can't say its density (logged).
int AndroidPx2dp(int dp);
// A UI point (in the world) projected to the screen through the camera,
// then back into the world as far in front of the camera as `own` is.
glm::vec3 UIPostionToWorldPostion(const gfx::Camera& camera, glm::vec3 uiPosition, glm::vec3 own);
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
