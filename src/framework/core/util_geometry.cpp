/*
 * Compares tile positions, tests rectangles for overlap and computes points on an arc or a circle,
 * all from the arguments alone.
 */
#include "framework/core/util_geometry.h"

#include <algorithm>
#include <cmath>

namespace Dorvane::Util {
namespace {
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

int LevelDataComapre(const CellPos& a, const CellPos& b) {
  if (a.layer != b.layer) return Sign(a.layer - b.layer);
  // Within a layer only the diagonal counts, so (2,0) and (3,1) tie with 0.
  return Sign((a.x - a.y) - (b.x - b.y));
}

int Vector3IntCompare(const glm::ivec3& a, const glm::ivec3& b) {
  if (a.z != b.z) return Sign(a.z - b.z);
  return Sign((a.x - a.y) - (b.x - b.y));
}

bool RectIsCoincide(const IntRect& a, const IntRect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  // The smaller right edge minus the larger left edge: spans 0 to 10 and 6 to 12 share 4, and a
  // gap makes it negative.
  int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  int h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0;
}

glm::vec3 Parabola(glm::vec3 start, glm::vec3 end, float height, float t) {
  float c = std::clamp(t, 0.f, 1.f);
  glm::vec3 p = start + (end - start) * c;
  // Adds nothing at t = 0 and t = 1; at 0.25 it adds 0.75 of the height.
  p.y += 4.f * height * (t - t * t);
  return p;
}

glm::vec3 GetCircumferencePos(glm::vec3 centre, float degrees, float radius) {
  float r = glm::radians(degrees);
  return centre + glm::vec3(radius * std::cos(r), radius * std::sin(r), 0.f);
}

}  // namespace Dorvane::Util
