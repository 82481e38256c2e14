/*
 * Records a frame as a list of passes and works out how it differs from another frame. Begin
 * resets the count, the pass methods append through Next, and each pass stores the inputs its kind
 * is compared by. The comparisons come in two grades: SamePass wants equal contents, while
 * SameShape lets canvas vertices differ. ChangeFrom, KeepUnseen and ChangedRects first require
 * SameShape, which is what lets them walk both frames with the same pass, vertex and index
 * numbers. ChangedRects then turns changed triangles into a short list of rectangles, leaving out
 * what later covers hide.
 */
#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/gfx/frame_context.h"

namespace gfx {
namespace {
// Byte for byte: plain data of floats and ids, where any difference counts.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // The sizes are compared first so that memcmp stays inside both buffers; empty vectors skip it
  // because their data() may be null.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameBatch(const Batch& a, const Batch& b) {
  return a.texture == b.texture && a.blend == b.blend && a.shader == b.shader && a.clip == b.clip &&
         a.text == b.text && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

bool SameList(const DrawList& a, const DrawList& b) {
  return SameBytes(a.Vertices(), b.Vertices()) && SameBytes(a.Indices(), b.Indices()) &&
         std::ranges::equal(a.Batches(), b.Batches(), SameBatch);
}

bool SameMesh(const MeshDraw& a, const MeshDraw& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.model == b.model && a.tint == b.tint;
}

bool SamePass(const FrameContext::Pass& a, const FrameContext::Pass& b) {
  using Kind = FrameContext::Kind;
  if (a.kind != b.kind || a.target != b.target) return false;
  switch (a.kind) {
    case Kind::Canvas:
      return SameList(a.list, b.list);
    case Kind::Meshes:
      return a.camera.view == b.camera.view && a.camera.projection == b.camera.projection &&
             std::ranges::equal(a.meshes, b.meshes, SameMesh);
    case Kind::Clear:
      return a.color == b.color;
    case Kind::Copy:
      return a.from == b.from;
    case Kind::FullScreen:
      // `color` holds the shader's `params` here. As `time` is compared too, a pass that takes the
      // running game time differs as soon as that clock moves, while one given a fixed time can
      // stay equal.
      return a.shader == b.shader && a.source == b.source && a.source2 == b.source2 && a.color == b.color &&
             a.params2 == b.params2 && a.params3 == b.params3 && a.time == b.time;
    case Kind::Grid:
      return a.shader == b.shader && a.cells == b.cells && a.source == b.source && a.color == b.color &&
             a.params2 == b.params2 && a.params3 == b.params3 && a.time == b.time;
  }
  return false;
}
// The same pass but, maybe, for the corners, uvs and colours of its canvas triangles.
bool SameShape(const FrameContext::Pass& a, const FrameContext::Pass& b) {
  // Only canvas passes get the looser test. Equal vertex counts and identical indices mean that a
  // vertex or triangle number refers to the same piece in both frames; equal covers let the hiding
  // test use either frame's list.
  if (a.kind != FrameContext::Kind::Canvas) return SamePass(a, b);
  return b.kind == a.kind && a.target == b.target && a.list.Vertices().size() == b.list.Vertices().size() &&
         SameBytes(a.list.Indices(), b.list.Indices()) && a.list.Covers() == b.list.Covers() &&
         std::ranges::equal(a.list.Batches(), b.list.Batches(), SameBatch);
}

// Adds a rectangle, joining it with those it overlaps; past `maxRects`, the two
// whose union adds the least area become one.
void AddRect(std::vector<CanvasRect>& rects, CanvasRect r, size_t maxRects) {
  // A quad's two triangles, and a piece's old and new bounds, often add what is already there.
  for (const CanvasRect& had : rects)
    if (Contains(had, r)) return;
  // Joining makes `r` larger, so it may now reach rectangles already passed over: the scan starts
  // again from 0 after each join. Order doesn't matter, so the last entry fills the gap.
  for (size_t i = 0; i < rects.size();) {
    if (Overlap(rects[i], r)) {
      r = Bounds(rects[i], r);
      rects[i] = rects.back();
      rects.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(r);
  // The limit is at least 1, because the search below needs two rectangles to choose from.
  while (rects.size() > std::max<size_t>(maxRects, 1)) {
    size_t bestA = 0, bestB = 1;
    float bestGrowth = 1e30f;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        // Area the union adds beyond the two. Two 10 by 10 squares side by side with a gap of 5
        // have a union of 25 by 10, so the growth is 250 - 200 = 50.
        float growth = Bounds(rects[i], rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (growth < bestGrowth) bestGrowth = growth, bestA = i, bestB = j;
      }
    CanvasRect joined = Bounds(rects[bestA], rects[bestB]);
    // `bestB` is the larger position, so erasing it first leaves `bestA` valid.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestA));
    // The union may overlap a third rectangle, so it goes through the whole procedure again. Two
    // were removed and at most one comes back, so the list shrinks and this ends.
    AddRect(rects, joined, maxRects);
  }
}

// Adds the parts of a changed triangle's area that no opaque rectangle drawn
// after it hides: there the picture is what is drawn over it, which is the
// same or has changed places of its own.
void AddUncovered(const CanvasRect& area, uint32_t index, const std::vector<Cover>& covers,
                  std::vector<CanvasRect>& out, size_t maxRects) {
  // Work buffers kept per thread, so their capacity is reused from one triangle to the next.
  static thread_local std::vector<CanvasRect> parts, scratch;
  Uncovered(area, index, covers, parts, scratch);
  for (const CanvasRect& part : parts) AddRect(out, part, maxRects);
}

// The part of the screen a triangle may cover inside its clip; nothing for a
// triangle that is wholly transparent.
bool TriangleArea(const Vertex* v, const uint32_t* idx, const Clip& clip, glm::vec2 half, CanvasRect& out) {
  const Vertex &a = v[idx[0]], &b = v[idx[1]], &c = v[idx[2]];
  // One visible corner is enough to keep the triangle, since alpha is blended between the corners.
  if (a.color.a <= 0.f && b.color.a <= 0.f && c.color.a <= 0.f) return false;
  // The bounding box of the corners, cut to the clip and to the screen, whose canvas runs from
  // -half to half. It can be larger than the triangle, which only means more is redrawn.
  out.min = glm::max(glm::min(a.pos, glm::min(b.pos, c.pos)), glm::max(clip.min, -half));
  out.max = glm::min(glm::max(a.pos, glm::max(b.pos, c.pos)), glm::min(clip.max, half));
  return out.min.x < out.max.x && out.min.y < out.max.y;
}
}  // namespace

void Uncovered(const CanvasRect& area, uint32_t index, std::span<const Cover> covers,
               std::vector<CanvasRect>& parts, std::vector<CanvasRect>& scratch, float worthCutting) {
  parts.assign(1, area);
  // `index` is the position of the triangle's first index, and its corners take up `index` to
  // `index + 2`. For a triangle at 6, covers count from 9 on. The binary search needs `covers`
  // sorted by index.
  auto later = std::ranges::upper_bound(covers, index + 2, {}, &Cover::index);
  for (auto c = later; c != covers.end() && !parts.empty(); ++c) {
    CanvasRect hole{c->min, c->max};
    // The parts lie inside the area: a cover away from it leaves them be.
    if (!Overlap(area, hole)) continue;
    scratch.clear();
    for (const CanvasRect& part : parts) {
      size_t from = scratch.size();
      Subtract(part, hole, scratch);
      // How many pieces this part was cut into; 0 means the cover hides it entirely and it drops
      // out.
      size_t more = scratch.size() - from;
      if (more > 1 && Overlap(part, hole)) {
        CanvasRect hidden = Intersection(part, hole);
        // With `worthCutting` 100, a cut into 3 pieces must hide at least 200 square units;
        // otherwise the pieces are thrown away and the whole part goes back. At 0 the cut stands.
        if (hidden.Area() < worthCutting * static_cast<float>(more - 1)) {
          scratch.resize(from);
          scratch.push_back(part);
        }
      }
    }
    parts.swap(scratch);
  }
}

Camera Camera::Orthographic(glm::vec2 halfSize, float nearZ, float farZ) {
  Camera c;
  c.projection = glm::ortho(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearZ, farZ);
  return c;
}

Camera Camera::Perspective(float fovYRadians, float aspect, glm::vec3 eye, glm::vec3 target, float nearZ,
                           float farZ) {
  Camera c;
  c.view = glm::lookAt(eye, target, glm::vec3(0.f, 1.f, 0.f));
  c.projection = glm::perspective(fovYRadians, aspect, nearZ, farZ);
  return c;
}

glm::vec2 FrameContext::CanvasSize() const {
  // A 540 by 960 screen gives 1080 by 1920. Without a width the canvas is square, which avoids
  // dividing by zero.
  float aspect = m_ScreenPx.x > 0 ? static_cast<float>(m_ScreenPx.y) / static_cast<float>(m_ScreenPx.x) : 1.f;
  return {kCanvasWidth, kCanvasWidth * aspect};
}

float FrameContext::CanvasPerPixel() const {
  return m_ScreenPx.x > 0 ? kCanvasWidth / static_cast<float>(m_ScreenPx.x) : 1.f;
}

bool FrameContext::WritesTargets() const {
  return std::ranges::any_of(Passes(), [](const Pass& p) { return p.target != 0; });
}

bool FrameContext::SamePicture(const FrameContext& other) const {
  return m_ScreenPx == other.m_ScreenPx && std::ranges::equal(Passes(), other.Passes(), SamePass);
}

std::optional<FrameContext::Change> FrameContext::ChangeFrom(const FrameContext& other) const {
  // Past this check both frames have the same number of passes and of vertices in each canvas
  // pass, which the unchecked indexing below relies on.
  if (m_ScreenPx != other.m_ScreenPx || !std::ranges::equal(Passes(), other.Passes(), SameShape))
    return std::nullopt;
  glm::vec2 pos{0.f}, uv{0.f};
  glm::vec4 color{0.f};
  for (size_t p = 0; p < m_Used; ++p) {
    if (m_Passes[p].kind != Kind::Canvas) continue;
    const std::vector<Vertex>& now = m_Passes[p].list.Vertices();
    const std::vector<Vertex>& was = other.m_Passes[p].list.Vertices();
    // Most corners of a frame at rest are the same: runs of them go by in one compare.
    constexpr size_t kRun = 16;
    for (size_t run = 0; run < now.size(); run += kRun) {
      size_t end = std::min(run + kRun, now.size());
      if (std::memcmp(&now[run], &was[run], (end - run) * sizeof(Vertex)) == 0) continue;
      for (size_t i = run; i < end; ++i) {
        // The maximum is kept per axis, not as a distance: a corner moved by (3, 4) counts as 4.
        pos = glm::max(pos, glm::abs(now[i].pos - was[i].pos));
        uv = glm::max(uv, glm::abs(now[i].uv - was[i].uv));
        color = glm::max(color, glm::abs(now[i].color - was[i].color));
      }
    }
  }
  return Change{std::max(pos.x, pos.y), std::max(uv.x, uv.y),
                std::max(std::max(color.r, color.g), std::max(color.b, color.a))};
}

void FrameContext::KeepUnseen(const FrameContext& shown, float posTolerance, float uvTolerance,
                              float colorTolerance) {
  if (m_ScreenPx != shown.m_ScreenPx || !std::ranges::equal(Passes(), shown.Passes(), SameShape)) return;
  for (size_t p = 0; p < m_Used; ++p)
    if (m_Passes[p].kind == Kind::Canvas)
      m_Passes[p].list.KeepUnseen(shown.m_Passes[p].list, posTolerance, uvTolerance, colorTolerance);
}

bool FrameContext::ChangedRects(const FrameContext& other, size_t maxRects,
                                std::vector<CanvasRect>& out) const {
  out.clear();
  if (m_ScreenPx != other.m_ScreenPx || !std::ranges::equal(Passes(), other.Passes(), SameShape))
    return false;
  glm::vec2 half = CanvasSize() * 0.5f;
  for (size_t p = 0; p < m_Used; ++p) {
    const DrawList& now = m_Passes[p].list;
    const DrawList& was = other.m_Passes[p].list;
    // Passes of other kinds were already found equal by SameShape, so skipping them loses no
    // change.
    if (m_Passes[p].kind != Kind::Canvas || SameBytes(now.Vertices(), was.Vertices())) continue;
    // A changed target can show up anywhere a later pass draws it, so no screen rectangle can be
    // given. `out` may already hold some by now and means nothing when the result is false.
    if (m_Passes[p].target != 0) return false;
    const Vertex* vNow = now.Vertices().data();
    const Vertex* vWas = was.Vertices().data();
    const uint32_t* idx = now.Indices().data();
    for (const Batch& b : now.Batches())
      for (uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
        const uint32_t* t = idx + i;
        if (std::memcmp(&vNow[t[0]], &vWas[t[0]], sizeof(Vertex)) == 0 &&
            std::memcmp(&vNow[t[1]], &vWas[t[1]], sizeof(Vertex)) == 0 &&
            std::memcmp(&vNow[t[2]], &vWas[t[2]], sizeof(Vertex)) == 0)
          continue;
        // Both the old and the new place count: the old one must show what was behind the
        // triangle, the new one the triangle itself.
        CanvasRect r;
        for (const Vertex* v : {vWas, vNow})
          if (TriangleArea(v, t, b.clip, half, r)) AddUncovered(r, i, now.Covers(), out, maxRects);
      }
  }
  return true;
}

void FrameContext::Begin(glm::ivec2 screenPx) {
  m_ScreenPx = screenPx;
  // The passes stay in the vector, so Next can reuse them with their buffers.
  m_Used = 0;
}

// Only the list and the meshes are emptied; other fields may hold values from an earlier frame.
// Each caller must therefore set every field that SamePass compares for its kind.
FrameContext::Pass& FrameContext::Next(Kind kind, TargetId target) {
  if (m_Used == m_Passes.size()) m_Passes.emplace_back();
  Pass& p = m_Passes[m_Used++];
  p.kind = kind;
  p.target = target;
  p.list.Clear();
  p.meshes.clear();
  return p;
}

DrawList& FrameContext::Canvas(TargetId target) {
  if (m_Used > 0) {
    Pass& last = m_Passes[m_Used - 1];
    // Only the last pass may be continued: adding to an earlier one would draw the quads beneath
    // whatever came between. The returned list is valid until another pass is added, as growing
    // the vector can move it.
    if (last.kind == Kind::Canvas && last.target == target) return last.list;
  }
  return Next(Kind::Canvas, target).list;
}

void FrameContext::Meshes(const Camera& camera, std::span<const MeshDraw> draws, TargetId target) {
  Pass& p = Next(Kind::Meshes, target);
  p.camera = camera;
  // The draws are copied, so the caller's span need only last for this call.
  p.meshes.assign(draws.begin(), draws.end());
}

void FrameContext::Clear(TargetId target, glm::vec4 color) { Next(Kind::Clear, target).color = color; }

void FrameContext::Copy(TargetId from, TargetId target) { Next(Kind::Copy, target).from = from; }

void FrameContext::FullScreen(PassShaderId shader, TextureId source, TargetId target, glm::vec4 params,
                              TextureId source2, std::optional<double> time) {
  FullScreen(shader, source, target, PassInputs{.params = params, .source2 = source2, .time = time});
}

void FrameContext::FullScreen(PassShaderId shader, TextureId source, TargetId target,
                              const PassInputs& inputs) {
  Pass& p = Next(Kind::FullScreen, target);
  p.shader = shader;
  p.source = source;
  p.source2 = inputs.source2;
  p.color = inputs.params;
  p.params2 = inputs.params2;
  p.params3 = inputs.params3;
  // The time is fixed when the pass is added, so it is part of what frames are compared by.
  p.time = inputs.time.value_or(Clock::Get().GameTime());
}

void FrameContext::Grid(PassShaderId shader, glm::ivec2 cells, TextureId source, TargetId target,
                        glm::vec4 params, glm::vec4 params2, std::optional<double> time) {
  Grid(shader, cells, source, target, PassInputs{.params = params, .params2 = params2, .time = time});
}

void FrameContext::Grid(PassShaderId shader, glm::ivec2 cells, TextureId source, TargetId target,
                        const PassInputs& inputs) {
  Pass& p = Next(Kind::Grid, target);
  p.shader = shader;
  // At least one cell each way: (0, 8) becomes (1, 8).
  p.cells = glm::max(cells, glm::ivec2(1));
  p.source = source;
  p.source2 = 0;
  p.color = inputs.params;
  p.params2 = inputs.params2;
  p.params3 = inputs.params3;
  p.time = inputs.time.value_or(Clock::Get().GameTime());
}

}  // namespace gfx
