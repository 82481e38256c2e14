#pragma once
// The tile position comparators, the rectangle test, the fly path and points
// on a circle.
#include <glm/glm.hpp>

namespace Dorvane::Util {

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
glm::vec3 GetCircumferencePos(glm::vec3 centre, float degrees, float radius);

}  // namespace Dorvane::Util
