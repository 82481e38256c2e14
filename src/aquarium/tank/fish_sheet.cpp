/*
 * Saves a fish's meshes triangles: one function tests a patch of the drawing for texels that can
 * show, the other walks a grid row by row and turns the kept cells into indices.
 */
#include "aquarium/tank/fish_sheet.h"

namespace fish_sheet {

bool AnySeen(std::span<const uint8_t> coverage, glm::ivec2 size, glm::vec2 from, glm::vec2 to, int reach) {
  // With no coverage to read the answer is yes, so nothing is dropped on a guess.
  if (coverage.empty() || size.x <= 0 || size.y <= 0) return true;
  glm::vec2 a = from * glm::vec2(size), b = to * glm::vec2(size);
  glm::ivec2 lo = glm::clamp(glm::ivec2(glm::floor(glm::min(a, b))) - reach, glm::ivec2(0), size - 1);
  // The upper edge is exclusive, hence the -1: with reach 0, a span from 2.0 to 4.0 reads texels 2
  // and 3.
  glm::ivec2 hi = glm::clamp(glm::ivec2(glm::ceil(glm::max(a, b))) - 1 + reach, glm::ivec2(0), size - 1);
  for (int y = lo.y; y <= hi.y; ++y)
    for (int x = lo.x; x <= hi.x; ++x)
      if (coverage[static_cast<size_t>(y) * size.x + x] >= kSeenAlpha) return true;
  return false;
}

std::vector<uint32_t> Triangles(std::span<const gfx::MeshVertex> points, int nx, int ny,
                                const std::function<bool(int, int)>& drawn) {
  auto at = [nx](int i, int j) { return static_cast<uint32_t>(j * (nx + 1) + i); };
  // Cell i's left and right edges stand at one height with one normal.
  auto flat = [&](int i, int j) {
    for (uint32_t v : {at(i, j), at(i, j + 1)})
      if (points[v].pos.x != points[v + 1].pos.x || points[v].normal != points[v + 1].normal) return false;
    return true;
  };
  std::vector<uint32_t> out;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (!drawn(i, j)) continue;
      int end = i + 1;
      if (flat(i, j))
        while (end < nx && drawn(end, j) && flat(end, j)) ++end;
      uint32_t a = at(i, j), b = at(end, j), d = at(i, j + 1), e = at(end, j + 1);
      out.insert(out.end(), {a, b, e, a, e, d});
      // The loop's own ++i then lands on the first cell after the run.
      i = end - 1;
    }
  return out;
}

}  // namespace fish_sheet
