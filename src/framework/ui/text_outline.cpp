#include "framework/ui/text_outline.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace {
constexpr const char* kColorProperty = "_OutlineColor";
constexpr const char* kWidthProperty = "_OutlineWidth";

// Moves one corner out by `w` on both axes and its uv in proportion, given
// the quad's centre and its horizontal and vertical edges.
void Grow(gfx::Vertex& v, glm::vec2 centre, glm::vec2 edgeX, glm::vec2 edgeY, glm::vec2 uvX, glm::vec2 uvY,
          float w) {
  float dx = v.pos.x > centre.x ? w : -w;
  float dy = v.pos.y > centre.y ? w : -w;
  v.pos += glm::vec2(dx, dy);
  float sx = edgeX.x > 0.f ? 1.f : -1.f;
  float sy = edgeY.y > 0.f ? 1.f : -1.f;
  v.uv += uvX / glm::length(edgeX) * dx * sx + uvY / glm::length(edgeY) * dy * sy;
}
}  // namespace

glm::vec4 TextOutlineMaterial::GetColor(std::string_view name) const {
  auto it = colors.find(name);
  return it == colors.end() ? glm::vec4(0.f) : it->second;
}

int TextOutlineMaterial::GetInt(std::string_view name) const {
  auto it = ints.find(name);
  return it == ints.end() ? 0 : it->second;
}

void TextOutline::OnStart() {
  m_Material = {};
  m_HasMaterial = true;
  _Refresh();
}

void TextOutline::_Refresh() {
  m_Material.SetColor(kColorProperty, OutlineColor);
  m_Material.SetInt(kWidthProperty, OutlineWidth);
  Text* text = GetNode().Get<Text>();
  if (!text || !m_HasMaterial) return;
  // The distance-field text draws the outline from these two properties.
  text->SetOutline(m_Material.GetColor(kColorProperty),
                   static_cast<float>(m_Material.GetInt(kWidthProperty)));
  text->SetDirty();
}

void TextOutline::ModifyMesh(UiMesh& mesh) {
  if (!m_HasMaterial) return;
  _ProcessVertices(mesh.vertices, OutlineWidth);
}

// Quads here are corners bottom-left, bottom-right, top-right, top-left;
// the first edge runs along x and the second along y, as the glyph
// generator makes them, but the choice follows the edges' directions so a
// rotated quad grows the same way.
void TextOutline::_ProcessVertices(std::vector<gfx::Vertex>& vertices, int width) {
  auto w = static_cast<float>(width);
  for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
    gfx::Vertex* v = &vertices[q];
    glm::vec2 lo = glm::min(glm::min(v[0].pos, v[1].pos), glm::min(v[2].pos, v[3].pos));
    glm::vec2 hi = glm::max(glm::max(v[0].pos, v[1].pos), glm::max(v[2].pos, v[3].pos));
    glm::vec2 centre = (lo + hi) * 0.5f;
    glm::vec2 e1 = v[1].pos - v[0].pos, e2 = v[2].pos - v[1].pos;
    glm::vec2 u1 = v[1].uv - v[0].uv, u2 = v[2].uv - v[1].uv;
    bool firstIsX = std::abs(glm::normalize(e1).x) > std::abs(glm::normalize(e2).x);
    glm::vec2 edgeX = firstIsX ? e1 : e2, edgeY = firstIsX ? e2 : e1;
    glm::vec2 uvX = firstIsX ? u1 : u2, uvY = firstIsX ? u2 : u1;
    if (glm::length(edgeX) <= 0.f || glm::length(edgeY) <= 0.f) continue;
    for (int i = 0; i < 4; ++i) Grow(v[i], centre, edgeX, edgeY, uvX, uvY, w);
  }
}
