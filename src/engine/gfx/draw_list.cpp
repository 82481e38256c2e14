/*
 * Gathers triangles into one vertex and one index array, cut into batches that are consecutive
 * index ranges. Quad and Mesh ask BatchFor for a batch before appending, because a new batch
 * starts at the current index count. KeepUnseen runs on a filled list and puts barely changed
 * pieces back to an earlier list's corners, using PieceRoots to tell which corners belong
 * together.
 */
#include "engine/gfx/draw_list.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace gfx {

Batch& DrawList::BatchFor(TextureId texture, const Clip& clip, Blend blend, Shader shader,
                          const TextStyle& text) {
  if (!m_Batches.empty()) {
    // Only the last batch can be joined, since reaching further back would change the draw order:
    // textures A, B, A make three batches.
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
  // With 8 vertices already stored, the quad adds 8 9 10 and 8 10 11.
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
  // Call this after appending the covering triangles: with none at or after `from`, the cover is
  // dropped, as is an empty rectangle.
  if (min.x < max.x && min.y < max.y && from < m_Indices.size()) m_Covers.push_back({from, min, max});
}

void DrawList::Clear() {
  m_Vertices.clear();
  m_Indices.clear();
  m_Batches.clear();
  m_Covers.clear();
}

namespace {
// Each corner's piece (the corners joined to it by triangles), as one corner
// of it, for a list's indices. Kept for the last indices asked about: a
// screen at rest keeps the same triangles frame after frame.
const std::vector<uint32_t>& PieceRoots(const std::vector<uint32_t>& indices, size_t vertexCount) {
  // The result refers to this storage, so the next call on the thread with other input overwrites
  // it.
  static thread_local std::vector<uint32_t> forIndices, root;
  if (root.size() == vertexCount && forIndices == indices) return root;
  root.resize(vertexCount);
  std::iota(root.begin(), root.end(), 0u);
  auto find = [&](uint32_t v) {
    while (root[v] != v) v = root[v] = root[root[v]];
    return v;
  };
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = find(indices[i]);
    for (size_t k = 1; k < 3; ++k) {
      uint32_t b = find(indices[i + k]);
      // The lower root wins, so a piece is named by its lowest corner: for 0 1 2, 0 2 3 all four
      // end at 0.
      if (a != b) root[std::max(a, b)] = std::min(a, b), a = std::min(a, b);
    }
  }
  for (size_t v = 0; v < vertexCount; ++v) root[v] = find(static_cast<uint32_t>(v));
  forIndices = indices;
  return root;
}
}  // namespace

void DrawList::KeepUnseen(const DrawList& shown, float posTolerance, float uvTolerance,
                          float colorTolerance) {
  size_t n = m_Vertices.size();
  if (shown.m_Vertices.size() != n || shown.m_Indices != m_Indices) return;
  // Only corners that differ at all need a look; at rest that is a few.
  static thread_local std::vector<uint32_t> differ, movedRoots;
  static thread_local std::vector<uint8_t> moved;
  differ.clear();
  for (size_t v = 0; v < n; ++v)
    if (std::memcmp(&m_Vertices[v], &shown.m_Vertices[v], sizeof(Vertex)) != 0)
      differ.push_back(static_cast<uint32_t>(v));
  if (differ.empty()) return;
  const std::vector<uint32_t>& root = PieceRoots(m_Indices, n);
  // All zero between calls: the entries set below are cleared again at the end, which spares
  // wiping the whole array.
  if (moved.size() < n) moved.resize(n, 0);
  movedRoots.clear();
  for (uint32_t v : differ) {
    const Vertex& a = m_Vertices[v];
    const Vertex& b = shown.m_Vertices[v];
    glm::vec2 dp = glm::abs(a.pos - b.pos), du = glm::abs(a.uv - b.uv);
    glm::vec4 dc = glm::abs(a.color - b.color);
    // One corner past a tolerance marks the whole piece, so it never mixes old and new corners.
    // Slow drift away from the same `shown` adds up: at a tolerance of 0.1, offsets of 0.04 and
    // 0.08 are held back and 0.12 goes through.
    if (!moved[root[v]] && (std::max(dp.x, dp.y) > posTolerance || std::max(du.x, du.y) > uvTolerance ||
                            std::max(std::max(dc.r, dc.g), std::max(dc.b, dc.a)) > colorTolerance)) {
      moved[root[v]] = 1;
      movedRoots.push_back(root[v]);
    }
  }
  // Corners not in `differ` already match bit for bit, so restoring these alone gives back the
  // whole piece.
  for (uint32_t v : differ)
    if (!moved[root[v]]) m_Vertices[v] = shown.m_Vertices[v];
  for (uint32_t r : movedRoots) moved[r] = 0;
}

}  // namespace gfx
