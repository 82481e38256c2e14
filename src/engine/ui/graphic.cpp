/*
 * Builds a graphic's mesh lazily in local space and writes it, placed on the canvas, into a draw
 * list. Two caches save work: Mesh rebuilds only after SetDirty or a change of rectangle, and Emit
 * places plain quads again only when the mesh, matrix or alpha changed. A rebuild empties the
 * placed corners, which ties the second cache to the first.
 */
#include "engine/ui/graphic.h"

#include <cstring>

namespace {

// A point of the node's plane (z 0) on the canvas.
glm::vec2 OnCanvas(const glm::mat4& m, glm::vec2 p) {
  // Skips column 2 because z is 0, and takes the translation from column 3.
  return glm::vec2(m[0]) * p.x + glm::vec2(m[1]) * p.y + glm::vec2(m[3]);
}

}  // namespace

void UiMesh::AddQuad(Rect r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
  vertices.push_back({{r.min.x, r.min.y}, {uvMin.x, uvMin.y}, color});
  vertices.push_back({{r.max.x, r.min.y}, {uvMax.x, uvMin.y}, color});
  vertices.push_back({{r.max.x, r.max.y}, {uvMax.x, uvMax.y}, color});
  vertices.push_back({{r.min.x, r.max.y}, {uvMin.x, uvMax.y}, color});
}

void Graphic::SetColor(glm::vec4 c) {
  // Setting the same colour again costs no rebuild.
  if (c == m_Color) return;
  m_Color = c;
  m_Dirty = true;
}

void Graphic::SetHitTest(const Tracked& owner, std::function<bool(glm::vec2 local)> test) {
  m_HitTest = std::move(test);
  m_HitOwner = owner.Liveness();
}

bool Graphic::HitsLocal(glm::vec2 local) const {
  Rect r = hitRect ? *hitRect : GetNode().LocalRect();
  if (!r.Contains(local)) return false;
  // Once the owner is no longer alive the rectangle alone decides, so a test that may hold
  // dangling captures is not called.
  if (m_HitTest && m_HitOwner && m_HitOwner->alive) return m_HitTest(local);
  return true;
}

const UiMesh& Graphic::Mesh() {
  // The mesh is built in the node's own space, where the rectangle moves
  // with the pivot as well as with the size.
  Rect rect = m_KnownRect ? *m_KnownRect : GetNode().LocalRect();
  if (!m_Dirty && rect.min == m_BuiltRect.min && rect.max == m_BuiltRect.max) return m_Mesh;
  // Cleared before Build, so a SetDirty made while building or modifying still forces another
  // rebuild on the next call.
  m_Dirty = false;
  m_Placed.clear();
  m_BuiltRect = rect;
  m_Mesh.Clear();
  Build(m_Mesh);
  // Modifiers run in component order, each on the result of the one before.
  for (const auto& c : GetNode().Components())
    if (auto* mod = dynamic_cast<MeshModifier*>(c.get()); mod && mod->Enabled() && mod->IsAlive())
      mod->ModifyMesh(m_Mesh);
  return m_Mesh;
}

void Graphic::Build(UiMesh& mesh) { mesh.AddQuad(GetNode().LocalRect(), {0, 0}, {1, 1}, m_Color); }

void Graphic::Emit(gfx::DrawList& out, const glm::mat4& toCanvas, float alpha, const gfx::Clip& clip) {
  const UiMesh& mesh = Mesh();
  if (!mesh.indices.empty()) return EmitMesh(out, mesh, toCanvas, alpha, clip);
  // Rounds down to whole quads: 10 vertices give 8 corners and the last 2 are left out.
  size_t corners = mesh.vertices.size() / 4 * 4;
  gfx::Vertex* to = out.AddQuads(corners / 4, mesh.texture, clip, mesh.blend, mesh.shader, mesh.text);
  if (!to) return;
  // What the corners are placed with, bit for bit (the parts of the matrix
  // that a point of the node's plane meets, and the alpha), as the first
  // corner's worth of m_Placed.
  struct Key {
    glm::vec2 x, y, at;
    float alpha;
  } key{glm::vec2(toCanvas[0]), glm::vec2(toCanvas[1]), glm::vec2(toCanvas[3]), alpha};
  static_assert(sizeof(Key) <= sizeof(gfx::Vertex));
  // The key's size in vertices, rounded up, so the placed corners start at a whole element after
  // it.
  constexpr size_t kKeyCorners = (sizeof(Key) + sizeof(gfx::Vertex) - 1) / sizeof(gfx::Vertex);
  // The size test comes first because an emptied m_Placed has no key to compare. The comparison is
  // by bits, so 0 and -0 differ, which only costs a fresh placing.
  if (m_Placed.size() != kKeyCorners + corners || std::memcmp(m_Placed.data(), &key, sizeof(Key)) != 0) {
    m_Placed.resize(kKeyCorners + corners);
    std::memcpy(static_cast<void*>(m_Placed.data()), &key, sizeof(Key));
    gfx::Vertex* placed = m_Placed.data() + kKeyCorners;
    for (size_t i = 0; i < corners; ++i) {
      placed[i] = mesh.vertices[i];
      placed[i].pos = OnCanvas(toCanvas, placed[i].pos);
      placed[i].color.a *= alpha;
    }
  }
  std::memcpy(static_cast<void*>(to), m_Placed.data() + kKeyCorners, corners * sizeof(gfx::Vertex));
}

void Graphic::EmitWithin(const Rect& local, gfx::DrawList& out, const glm::mat4& toCanvas, float alpha,
                         const gfx::Clip& clip) {
  // The destructor resets m_KnownRect on every way out of Emit, so the pointer never outlives the
  // caller's rectangle.
  struct Known {
    const Rect*& at;
    ~Known() { at = nullptr; }
  } known{m_KnownRect = &local};
  Emit(out, toCanvas, alpha, clip);
}

void Graphic::EmitMesh(gfx::DrawList& out, const UiMesh& mesh, const glm::mat4& toCanvas, float alpha,
                       const gfx::Clip& clip) {
  if (mesh.vertices.empty()) return;
  if (!mesh.indices.empty()) {
    // Keeps its capacity between calls to save allocations; each thread has its own, so threads do
    // not share the buffer.
    static thread_local std::vector<gfx::Vertex> scratch;
    scratch.assign(mesh.vertices.begin(), mesh.vertices.end());
    for (gfx::Vertex& v : scratch) {
      v.pos = OnCanvas(toCanvas, v.pos);
      v.color.a *= alpha;
    }
    out.Mesh(scratch, mesh.indices, mesh.texture, clip, mesh.blend);
    return;
  }
  size_t corners = mesh.vertices.size() / 4 * 4;
  gfx::Vertex* to = out.AddQuads(corners / 4, mesh.texture, clip, mesh.blend, mesh.shader, mesh.text);
  // Places every corner anew on each call, as this static helper has no m_Placed to reuse.
  for (size_t i = 0; i < corners; ++i) {
    to[i] = mesh.vertices[i];
    to[i].pos = OnCanvas(toCanvas, to[i].pos);
    to[i].color.a *= alpha;
  }
}
