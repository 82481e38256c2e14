/*
 * Converts between screen, device and world measures, and captures the drawn frame. The size and
 * position helpers read the current screen size or density on each call, so results change with
 * the display. Both capture functions read the renderer's pixels, return an empty image if there
 * are none, and leave clipping and row order to CropFrame.
 */
#include "framework/core/util_screen.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_input.h"
#include "platform/ports.h"

namespace Dorvane::Util {
int GetScreenWidth(glm::ivec2 screen) { return screen.y > 0 ? screen.x * 1920 / screen.y : 0; }

// A 1440 x 2560 screen gives 2560 * 1080 / 1440 = 1920; fractions are cut off.
int GetScreenHeight(glm::ivec2 screen) { return screen.x > 0 ? screen.y * 1080 / screen.x : 0; }

int GetScreenWidth() { return GetScreenWidth(input::ScreenSize()); }

int GetScreenHeight() { return GetScreenHeight(input::ScreenSize()); }

int AndroidPx2dp(int dp) {
  try {
    float density = platform::Ports::Get().device->Density();
    // The added half makes the cast round positive lengths: 10 at density 2.625 is 26.25, plus
    // 0.5, cut to 26.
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
  const glm::vec3 forward = -glm::normalize(glm::vec3(toWorld[2]));
  // Depth is taken from the z difference alone, then measured along the view direction below.
  const float depth = std::abs(eye.z - own.z);
  // The screen point's ray, and the place on it `depth` in front of the camera.
  const glm::vec3 nearPoint =
      glm::unProject(glm::vec3(onScreen.x, onScreen.y, 0.f), camera.view, camera.projection, viewport);
  const glm::vec3 farPoint =
      glm::unProject(glm::vec3(onScreen.x, onScreen.y, 1.f), camera.view, camera.projection, viewport);
  const glm::vec3 ray = farPoint - nearPoint;
  const float along = glm::dot(ray, forward);
  if (std::abs(along) < 1e-6f) return nearPoint;
  // Subtracts how far the near point already lies ahead of the eye, so the result is `depth` from
  // the eye and not from the near plane.
  return nearPoint + ray * ((depth - glm::dot(nearPoint - eye, forward)) / along);
}

void ForceRebuildLayout(Node& rect) {
  if (LayoutGroup* layout = rect.Get<LayoutGroup>()) layout->Rebuild();
}

CaptureImage CropFrame(const std::vector<uint8_t>& rgbaTopFirst, glm::ivec2 frameSize, const IntRect& rect) {
  CaptureImage image{{std::max(rect.width, 0), std::max(rect.height, 0)}, 4, {}};
  // Zero-filled first, because the loops skip pixels outside the frame and leave them as they are.
  image.pixels.assign(static_cast<size_t>(image.size.x) * image.size.y * 4, 0);
  for (int row = 0; row < image.size.y; ++row) {
    int fromBottom = rect.y + row;
    if (fromBottom < 0 || fromBottom >= frameSize.y) continue;
    int srcRow = frameSize.y - 1 - fromBottom;
    for (int col = 0; col < image.size.x; ++col) {
      int x = rect.x + col;
      if (x < 0 || x >= frameSize.x) continue;
      // Widened before multiplying, so large frames don't overflow int. Row 2, x 3 in a frame 10
      // wide starts at byte (20 + 3) * 4 = 92.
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
  CaptureImage rgba = CropFrame(frame, size, {0, 0, size.x, size.y});
  CaptureImage rgb{size, 3, {}};
  rgb.pixels.reserve(rgba.pixels.size() / 4 * 3);
  for (size_t i = 0; i < rgba.pixels.size(); i += 4)
    rgb.pixels.insert(rgb.pixels.end(), &rgba.pixels[i], &rgba.pixels[i + 3]);
  return rgb;
}

}  // namespace Dorvane::Util
