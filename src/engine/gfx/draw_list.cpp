#include "engine/gfx/draw_list.h"

namespace gfx {

Batch& DrawList::BatchFor(TextureId texture, const Clip& clip, Blend blend, Shader shader,
                          const TextStyle& text) {
  if (!m_Batches.empty()) {
    Batch& last = m_Batches.back();
    if (last.texture == texture && last.clip == clip && last.blend == blend && last.shader == shader &&
        last.text == text)
      return last;
  }
  m_Batches.push_back({texture, blend, shader, clip, text, static_cast<uint32_t>(m_Indices.size()), 0});
  return m_Batches.back();
}

void DrawList::Quad(const Vertex (&corners)[4], TextureId texture, const Clip& clip, Blend blend,
                    Shader shader, const TextStyle& text) {
  Batch& b = BatchFor(texture, clip, blend, shader, text);
  auto base = static_cast<uint32_t>(m_Vertices.size());
  m_Vertices.insert(m_Vertices.end(), std::begin(corners), std::end(corners));
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_Indices.push_back(base + i);
  b.indexCount += 6;
}

void DrawList::Mesh(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                    TextureId texture, const Clip& clip, Blend blend) {
  Batch& b = BatchFor(texture, clip, blend, Shader::Sprite, {});
  auto base = static_cast<uint32_t>(m_Vertices.size());
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  for (uint32_t i : indices) m_Indices.push_back(base + i);
  b.indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::Covered(glm::vec2 min, glm::vec2 max, uint32_t from) {
  if (min.x < max.x && min.y < max.y && from < m_Indices.size()) m_Covers.push_back({from, min, max});
}

void DrawList::Clear() {
  m_Vertices.clear();
  m_Indices.clear();
  m_Batches.clear();
  m_Covers.clear();
}

}  // namespace gfx
