/*
 * Recolours a label's vertices by their place between the lowest and highest coordinate along the
 * chosen axis. The colour setters go through Rebuild, which marks the graphic dirty, and
 * ModifyMesh paints the mesh it is given.
 */
#include "framework/ui/text_gradient.h"

#include <algorithm>

void TextGradient::SetTopColor(glm::vec4 c) {
  topColor = c;
  Rebuild();
}

void TextGradient::SetBottomColor(glm::vec4 c) {
  bottomColor = c;
  Rebuild();
}

// Switching the effect off and on again rebuilds the text's mesh.
void TextGradient::Rebuild() {
  SetEnabled(false);
  SetEnabled(true);
  if (auto* g = GetNode().Get<Graphic>()) g->SetDirty();
}

void TextGradient::ModifyMesh(UiMesh& mesh) {
  if (!IsActiveAndEnabled()) return;
  ApplyGradient(mesh.vertices, 0, mesh.vertices.size());
}

void TextGradient::ApplyGradient(std::vector<gfx::Vertex>& vertices, size_t start, size_t end) const {
  if (vertices.empty()) return;
  bool vertical = arrangement == Arrangement::Vertical;
  auto along = [vertical](const gfx::Vertex& v) { return vertical ? v.pos.y : v.pos.x; };
  float lo = along(vertices[0]), hi = lo;
  for (size_t i = start; i < end; ++i)
    lo = std::min(lo, along(vertices[i])), hi = std::max(hi, along(vertices[i]));
  float span = hi - lo;
  for (size_t i = start; i < end; ++i) {
    float p = along(vertices[i]);
    // topColor lands at the largest y, or at the smallest x when horizontal: with x from 0 to 200,
    // x = 50 gives 150 / 200 = 0.75. A zero span would divide by zero, so it takes bottomColor.
    float t = span == 0.f ? 0.f : (vertical ? p - lo : hi - p) / span;
    vertices[i].color = glm::mix(bottomColor, topColor, std::clamp(t, 0.f, 1.f));
  }
}
