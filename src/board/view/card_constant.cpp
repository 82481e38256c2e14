/*
 * Turns grid positions and cell sizes into canvas units, and works out the scale and offset that
 * fit a board into the play area. Seats come from GetCardPos, the boxes that tiles draw come from
 * TileBox, and the two FitBoard functions use the extents of each. The one piece of state is the
 * height limit, fixed at first use.
 */
#include "board/view/card_constant.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace CardConstant {
namespace {
constexpr float kMaxScale = 0.7f;
constexpr float kBannerLift = 53.f;
constexpr float kNarrowAspect = 0.625f;
// Zero means not chosen yet; MaxHeight then reads the canvas once and keeps the result.
float g_MaxHeight = 0.f;
}  // namespace

void SetScreenAspect(float widthOverHeight) {
  g_MaxHeight = widthOverHeight == kNarrowAspect ? 1070.f : 1320.f;
}

float MaxHeight() {
  if (g_MaxHeight == 0.f) {
    glm::vec2 canvas = ui::CanvasSize();
    SetScreenAspect(canvas.y > 0.f ? canvas.x / canvas.y : 0.f);
  }
  return g_MaxHeight;
}

// One grid step is half a tile, and each layer shifts by (-20, 20): position (2, 1, 1) gives
// (226.3, 158).
glm::vec3 GetCardPos(Vector3Int pos) {
  return {pos.x * CardWidth * 0.5f + pos.z * CardGroupOffsetX + CardGroupOffsetForShadowX,
          pos.y * CardHeight * 0.5f + pos.z * CardGroupOffsetY + CardGroupOffsetForShadowY, 0.f};
}

glm::vec2 GetCardSize(Vector3Int size) {
  return {(size.x - 1) * CardWidth + PrefabCardWidth, (size.y - 1) * CardHeight + PrefabCardHeight};
}

// A single tile gives 109.2 / 311, about 0.35, across and 180.3 / 319, about 0.57, up.
glm::vec2 CardPivot(Vector3Int size) {
  glm::vec2 s = GetCardSize(size);
  glm::vec2 face = FaceSize(size);
  // The face's left and bottom edges sit at the same insets as a single tile's.
  return {(CardPivotInsetLeft - CardWidth * 0.5f + face.x * 0.5f) / s.x,
          (CardPivotInsetBottom - CardHeight * 0.5f + face.y * 0.5f) / s.y};
}

glm::vec2 FaceSize(Vector3Int size) { return {size.x * CardWidth, size.y * CardHeight}; }

Fit FitBoard(float minX, float minY, float maxX, float maxY, bool banner) {
  // The extents are seat positions, so the insets add what the outermost tiles draw beyond them.
  float w = maxX - minX + CardPivotInsetLeft + CardPivotInsetRight;
  float h = maxY - minY + CardPivotInsetBottom + CardPivotInsetTop;
  float scale = h / w > MaxHeight() / MaxWidth ? MaxHeight() / h : MaxWidth / w;
  // Small boards stop at 0.7: a width of 1180 would allow 0.86 but gets 0.7.
  scale = std::min(scale, kMaxScale);
  Fit fit;
  fit.scale = scale;
  fit.position = {-(minX + maxX) / 2.f * scale, (-(minY + maxY) / 2.f - GroupShadowHalfOffsetY) * scale};
  if (banner) fit.position.y += kBannerLift;
  return fit;
}

Box TileBox(Vector3Int size) {
  glm::vec2 s = GetCardSize(size);
  glm::vec2 pivot = CardPivot(size);
  return {-pivot * s, (glm::vec2(1.f) - pivot) * s};
}

Box Fitted(const Fit& fit, const Box& drawn) {
  return {drawn.min * fit.scale + fit.position, drawn.max * fit.scale + fit.position};
}

Fit FitBoard(float minX, float minY, float maxX, float maxY, bool banner, const Box& drawn, const Box& area) {
  Fit fit = FitBoard(minX, minY, maxX, maxY, banner);
  glm::vec2 room = area.Size(), need = drawn.Size();
  if (room.x <= 0.f || room.y <= 0.f || need.x <= 0.f || need.y <= 0.f) return fit;
  float fits = std::min(room.x / need.x, room.y / need.y);
  if (fits < fit.scale) {
    // The board shrinks around the same centre.
    glm::vec2 lift(0.f, banner ? kBannerLift : 0.f);
    // The banner lift isn't scaled, so it is taken off first: going from 0.7 to 0.6, a y of -333.4
    // becomes -278.2.
    fit.position = (fit.position - lift) * (fits / fit.scale) + lift;
    fit.scale = fits;
  }
  Box box = Fitted(fit, drawn);
  // The box already fits by size, so at most one edge per axis sticks out.
  for (int axis = 0; axis < 2; ++axis) {
    if (box.max[axis] > area.max[axis]) fit.position[axis] -= box.max[axis] - area.max[axis];
    if (box.min[axis] < area.min[axis]) fit.position[axis] += area.min[axis] - box.min[axis];
  }
  return fit;
}

}  // namespace CardConstant
