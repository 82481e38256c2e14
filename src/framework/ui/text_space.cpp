/*
 * Shifts glyph quads in place, walking them in order and telling line starts from the quads' left
 * edges alone.
 */
#include "framework/ui/text_space.h"

#include <algorithm>

namespace {
// A glyph starting no further right than this of its line's first glyph
// begins a new line.
constexpr float kNewLineSlack = 10.f;
constexpr size_t kQuad = 4;

float LeftOf(const std::vector<gfx::Vertex>& v, size_t quad) {
  float left = v[quad * kQuad].pos.x;
  for (size_t i = 1; i < kQuad; ++i) left = std::min(left, v[quad * kQuad + i].pos.x);
  return left;
}
}  // namespace

void TextSpace::ModifyMesh(UiMesh& mesh) {
  if ((_spaceX == 0.f && _spaceY == 0.f) || !IsActiveAndEnabled() || mesh.vertices.empty()) return;
  std::vector<gfx::Vertex>& v = mesh.vertices;
  size_t quads = v.size() / kQuad;
  int line = 1, column = 2;
  float lineStart = LeftOf(v, 0);
  for (size_t g = 1; g < quads; ++g) {
    float left = LeftOf(v, g);
    // Left edges are read before the shift, so the added spacing does not disturb line detection.
    if (left <= lineStart + kNewLineSlack) lineStart = left, ++line, column = 1;
    glm::vec2 shift(_spaceX * static_cast<float>(column - 1), -_spaceY * static_cast<float>(line - 1));
    for (size_t i = 0; i < kQuad; ++i) v[g * kQuad + i].pos += shift;
    ++column;
  }
}
