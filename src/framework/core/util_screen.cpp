#include "framework/core/util_screen.h"

#include <algorithm>

#include "engine/gfx/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_input.h"

namespace Dorvane::Util {
int GetScreenWidth(glm::ivec2 screen) { return screen.y > 0 ? screen.x * 1920 / screen.y : 0; }

int GetScreenHeight(glm::ivec2 screen) { return screen.x > 0 ? screen.y * 1080 / screen.x : 0; }

int GetScreenWidth() { return GetScreenWidth(input::ScreenSize()); }

int GetScreenHeight() { return GetScreenHeight(input::ScreenSize()); }

void ForceRebuildLayout(Node& rect) {
  if (LayoutGroup* layout = rect.Get<LayoutGroup>()) layout->Rebuild();
}

CaptureImage CropFrame(const std::vector<uint8_t>& rgbaTopFirst, glm::ivec2 frameSize, const IntRect& rect) {
  CaptureImage image{{std::max(rect.width, 0), std::max(rect.height, 0)}, 4, {}};
  image.pixels.assign(static_cast<size_t>(image.size.x) * image.size.y * 4, 0);
  for (int row = 0; row < image.size.y; ++row) {
    int fromBottom = rect.y + row;
    if (fromBottom < 0 || fromBottom >= frameSize.y) continue;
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
  CaptureImage rgba = CropFrame(frame, size, {0, 0, size.x, size.y});
  CaptureImage rgb{size, 3, {}};
  rgb.pixels.reserve(rgba.pixels.size() / 4 * 3);
  for (size_t i = 0; i < rgba.pixels.size(); i += 4)
    rgb.pixels.insert(rgb.pixels.end(), &rgba.pixels[i], &rgba.pixels[i + 3]);
  return rgb;
}

}  // namespace Dorvane::Util
