#pragma once
// The preview of a level: each tile drawn where the board would draw it,
// its face coloured by the tools' cover rule (black when covered, red for a
// goal tile, white otherwise), fitted into a square picture. Near-black
// pixels become transparent, so covered faces and the surroundings vanish.
#include <glm/glm.hpp>
#include <vector>

#include "engine/gfx/png_file.h"
#include "tools/base/tool_layout.h"

namespace tools {

struct PreviewCard {
  bool isCover = false;
  bool isTarget = false;
  glm::vec4 CoverColor{0.f, 0.f, 0.f, 1.f};
  glm::vec4 TargetColor{1.f, 0.f, 0.f, 1.f};
  glm::vec4 Bg{1.f};
  glm::vec3 position{0.f};  // local, in board pixels
  glm::vec2 size{0.f};

  void Init(bool covered, bool goal);
};

struct PreviewBoard {
  std::vector<PreviewCard> cards;
  float scale = 1.f;
};

// A tile's local pixel position and size on the board.
glm::vec3 GetCardPos(int x, int y, int layer);
glm::vec2 GetCardSize(int sx, int sy);

// Centres the layout (it changes) and lays out its preview tiles.
PreviewBoard CreatePreview(Layout& layout, int layerCount, int layoutSize);
// Paints the board into a square of `side` pixels, its tiles centred, and
// clears near-black pixels.
gfx::RgbaImage PaintPreview(const PreviewBoard& board, int side);
void ClearDarkPixels(gfx::RgbaImage& image);

}  // namespace tools
