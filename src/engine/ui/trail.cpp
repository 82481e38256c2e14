/*
 * Records where the node has been in canvas units, oldest point first, and each frame turns the
 * points still young enough into a textured strip of triangles.
 */
#include "engine/ui/trail.h"

#include "engine/gfx/sprite.h"
#include "engine/ui/canvas.h"

void Trail::OnFrame(float dt) {
  for (Point& p : m_Points) p.age += dt;
  // Old points go before the new one is added, so after a frame longer than `time` the trail
  // starts again from a single point.
  std::erase_if(m_Points, [&](const Point& p) { return p.age > time; });
  glm::vec2 here = glm::vec2(GetNode().WorldPosition()) * ui::kCanvasUnitsPerWorldUnit;
  if (m_Points.empty() || glm::length(here - m_Points.back().canvas) >= minDistance)
    m_Points.push_back({here, 0.f});
  else
    m_Points.back().age = 0.f;
}

void Trail::Emit(gfx::DrawList& out, const glm::mat4&, float alpha, const gfx::Clip& clip) {
  if (m_Points.size() < 2) return;
  const gfx::Sprite* sprite = spriteKey.empty() ? nullptr : gfx::FindSprite(spriteKey);
  if (!spriteKey.empty() && !sprite) return;
  glm::vec2 uvMin = sprite ? sprite->uvMin : glm::vec2(0.f), uvMax = sprite ? sprite->uvMax : glm::vec2(1.f);
  m_Vertices.clear();
  m_Indices.clear();
  size_t n = m_Points.size();
  for (size_t i = 0; i < n; ++i) {
    // Newest point last; t runs from the tail (0) to the head (1).
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    glm::vec2 a = m_Points[i > 0 ? i - 1 : i].canvas, b = m_Points[i + 1 < n ? i + 1 : i].canvas;
    glm::vec2 dir = b - a;
    float len = glm::length(dir);
    // Coinciding neighbours have no direction; a fixed normal avoids dividing by zero.
    glm::vec2 normal = len > 1e-4f ? glm::vec2(-dir.y, dir.x) / len : glm::vec2(0.f, 1.f);
    float half = glm::mix(endWidth, startWidth, t) * 0.5f;
    glm::vec4 color = m_Color * glm::mix(endColor, startColor, t);
    color.a *= alpha;
    float u = glm::mix(uvMin.x, uvMax.x, t);
    m_Vertices.push_back({m_Points[i].canvas - normal * half, {u, uvMin.y}, color});
    m_Vertices.push_back({m_Points[i].canvas + normal * half, {u, uvMax.y}, color});
    if (i == 0) continue;
    auto base = static_cast<uint32_t>(i * 2);
    // Joins this pair of vertices to the previous one: at i = 1 the triangles are 0, 1, 3 and 0,
    // 3, 2.
    for (uint32_t k : {base - 2, base - 1, base + 1, base - 2, base + 1, base}) m_Indices.push_back(k);
  }
  out.Mesh(m_Vertices, m_Indices, sprite ? sprite->texture : 0, clip);
}
