// Redraws the changed places of a frame in one go. Each triangle that shows in
// a place is cut on the CPU to the parts of the place that no opaque cover
// drawn after it hides, so that one draw call for each run of equal state
// serves every place, with no scissor and no clear of its own, and what lies
// under an opaque plate is not shaded again.
#include <algorithm>
#include <tuple>

#include "engine/gfx/renderer_impl.h"

namespace gfx {
namespace {
// A triangle cut by the four sides of an upright rectangle keeps at most
// seven corners.
constexpr int kMaxCutCorners = 8;
// A cover cuts a triangle's part into more parts only where it hides at least
// this many pixels for each part it adds: a software GL pays for every
// triangle, and for the blocks of pixels along each part's edges, about as
// much as for shading that many pixels again. At rest in level 40 this draws
// a third fewer triangles over a twentieth more pixels.
constexpr int kWorthCuttingPx = 64;

// The point where the edge from `a` to `b` crosses the line where the `axis`
// coordinate is `at`, with every attribute carried along. It is worked from
// the end that sorts first, so that an edge two triangles share is cut at the
// very same point from either.
Vertex Crossing(const Vertex& a, const Vertex& b, int axis, float at) {
  bool turn = std::tie(b.pos.x, b.pos.y) < std::tie(a.pos.x, a.pos.y);
  const Vertex& p = turn ? b : a;
  const Vertex& q = turn ? a : b;
  float t = (at - p.pos[axis]) / (q.pos[axis] - p.pos[axis]);
  Vertex v;
  v.pos = p.pos + (q.pos - p.pos) * t;
  v.pos[axis] = at;
  v.uv = p.uv + (q.uv - p.uv) * t;
  // Colours are drawn premultiplied: that is what runs straight along an edge.
  v.color.a = p.color.a + (q.color.a - p.color.a) * t;
  glm::vec3 pp = glm::vec3(p.color) * p.color.a, qq = glm::vec3(q.color) * q.color.a;
  glm::vec3 straight = glm::vec3(p.color) + (glm::vec3(q.color) - glm::vec3(p.color)) * t;
  v.color = glm::vec4(v.color.a > 0.f ? (pp + (qq - pp) * t) / v.color.a : straight, v.color.a);
  return v;
}

// Keeps the part of a convex polygon on one side of an axis line: where the
// coordinate is at least `at` (`above`), or at most.
int CutSide(const Vertex* in, int n, Vertex* out, int axis, float at, bool above) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Vertex& a = in[i];
    const Vertex& b = in[(i + 1) % n];
    bool aIn = above ? a.pos[axis] >= at : a.pos[axis] <= at;
    bool bIn = above ? b.pos[axis] >= at : b.pos[axis] <= at;
    if (aIn) out[m++] = a;
    if (aIn != bIn) out[m++] = Crossing(a, b, axis, at);
  }
  return m;
}

// Appends the part of a triangle inside `r` as a fan of triangles; a triangle
// wholly inside goes as it is.
void AddCut(const Vertex& a, const Vertex& b, const Vertex& c, const CanvasRect& box, const CanvasRect& r,
            std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  auto base = static_cast<uint32_t>(vertices.size());
  if (glm::all(glm::lessThanEqual(r.min, box.min)) && glm::all(glm::lessThanEqual(box.max, r.max))) {
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
    return;
  }
  Vertex p[kMaxCutCorners] = {a, b, c}, q[kMaxCutCorners];
  int n = CutSide(p, 3, q, 0, r.min.x, true);
  n = CutSide(q, n, p, 0, r.max.x, false);
  n = CutSide(p, n, q, 1, r.min.y, true);
  n = CutSide(q, n, p, 1, r.max.y, false);
  if (n < 3) return;
  vertices.insert(vertices.end(), p, p + n);
  for (int i = 1; i + 1 < n; ++i)
    indices.insert(indices.end(),
                   {base, base + static_cast<uint32_t>(i), base + static_cast<uint32_t>(i + 1)});
}

// Whether the six indices at `i` draw an upright quad in one flat colour,
// with each of its texture's axes along one of the screen's, as DrawList::Quad
// lays out its corners (bottom left, bottom right, top right, top left): any
// upright part of it is then a quad of the same kind.
bool UprightQuad(const std::vector<Vertex>& v, const uint32_t* in) {
  if (in[3] != in[0] || in[4] != in[2]) return false;
  const Vertex &a = v[in[0]], &b = v[in[1]], &c = v[in[2]], &d = v[in[5]];
  return a.pos.y == b.pos.y && c.pos.y == d.pos.y && a.pos.x == d.pos.x && b.pos.x == c.pos.x &&
         a.pos.x != b.pos.x && a.pos.y != d.pos.y && a.uv.y == b.uv.y && c.uv.y == d.uv.y &&
         a.uv.x == d.uv.x && b.uv.x == c.uv.x && a.color == b.color && a.color == c.color &&
         a.color == d.color;
}

// Appends the part inside `r` of an upright quad (its six indices at `in`,
// its bounds `box`); a quad wholly inside goes as it is.
void AddQuadPart(const std::vector<Vertex>& v, const uint32_t* in, const CanvasRect& box, const CanvasRect& r,
                 std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  auto base = static_cast<uint32_t>(vertices.size());
  const Vertex &a = v[in[0]], &c = v[in[2]];
  if (glm::all(glm::lessThanEqual(r.min, box.min)) && glm::all(glm::lessThanEqual(box.max, r.max))) {
    vertices.insert(vertices.end(), {a, v[in[1]], c, v[in[5]]});
  } else {
    auto at = [&](glm::vec2 p) {
      glm::vec2 t = (p - a.pos) / (c.pos - a.pos);
      return Vertex{p, a.uv + (c.uv - a.uv) * t, a.color};
    };
    vertices.insert(vertices.end(), {at(r.min), at({r.max.x, r.min.y}), at(r.max), at({r.min.x, r.max.y})});
  }
  for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
}

// Joins parts that share a whole edge (those of places side by side) into
// one: they don't overlap, so their union is the rectangle that holds both.
// A triangle under many places (a backdrop) is left in its parts: the search
// grows with the square of their number.
void JoinAlongEdges(std::vector<CanvasRect>& parts) {
  constexpr size_t kMostJoined = 32;
  if (parts.size() > kMostJoined) return;
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) {
      CanvasRect &a = parts[i], &b = parts[j];
      bool column = a.min.x == b.min.x && a.max.x == b.max.x && (a.max.y == b.min.y || b.max.y == a.min.y);
      bool row = a.min.y == b.min.y && a.max.y == b.max.y && (a.max.x == b.min.x || b.max.x == a.min.x);
      if (!column && !row) continue;
      a = {glm::min(a.min, b.min), glm::max(a.max, b.max)};
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
      j = i;  // the joined part may now share an edge with one passed over
    }
}

// Whether the two triangles at `in` lie wholly away from `bound`.
bool Away(const std::vector<Vertex>& v, const uint32_t* in, const CanvasRect& bound) {
  glm::vec2 lo = v[in[0]].pos, hi = lo;
  for (int k = 1; k < 6; ++k) {
    lo = glm::min(lo, v[in[k]].pos);
    hi = glm::max(hi, v[in[k]].pos);
  }
  return lo.x >= bound.max.x || lo.y >= bound.max.y || hi.x <= bound.min.x || hi.y <= bound.min.y;
}

// The clear, as a batch of plain opaque colour.
const Batch kClearBatch{};
}  // namespace

bool Renderer::Impl::PlacesInOneGo(const FrameContext& frame, glm::vec4 clearColor) {
  return clearColor.a >= 1.f && std::ranges::all_of(frame.Passes(), [](const FrameContext::Pass& p) {
           return p.kind == FrameContext::Kind::Canvas && p.target == 0;
         });
}

void Renderer::Impl::DrawPlaces(const FrameContext& frame, std::span<const glm::ivec4> places,
                                glm::vec4 clearColor, const DrawScope& scope) {
  glm::ivec2 size;
  if (places.empty() || !BindTarget(scope.Into(0), size)) return;
  glDisable(GL_SCISSOR_TEST);
  PlaceMeasures m = PlacesOnCanvas(frame, places, size);
  placeVertices.clear();
  indices.clear();
  runs.clear();
  ClearPlaces(frame, clearColor, m);
  for (const FrameContext::Pass& pass : frame.Passes()) {
    GatherPlaceCovers(pass.list, m.bound);
    for (const Batch& b : pass.list.Batches()) CutBatch(pass.list, b, m);
  }
  UploadCanvas(placeVertices, indices);
  for (const Run& run : runs) DrawRun(run, m.half, size, scope, false);
  glBindVertexArray(0);
}

Renderer::Impl::PlaceMeasures Renderer::Impl::PlacesOnCanvas(const FrameContext& frame,
                                                             std::span<const glm::ivec4> places,
                                                             glm::ivec2 size) {
  PlaceMeasures m;
  m.half = frame.CanvasSize() * 0.5f;
  m.perPx = m.half * 2.f / glm::vec2(size);
  m.scale = glm::vec2(size) / (m.half * 2.f);
  m.worthCutting = static_cast<float>(kWorthCuttingPx) * m.perPx.x * m.perPx.y;
  placeRects.clear();
  m.bound = {m.half, -m.half};
  for (const glm::ivec4& p : places) {
    CanvasRect r{glm::vec2(p.x, p.y) * m.perPx - m.half, glm::vec2(p.x + p.z, p.y + p.w) * m.perPx - m.half};
    placeRects.push_back(r);
    m.bound = {glm::min(m.bound.min, r.min), glm::max(m.bound.max, r.max)};
  }
  return m;
}

void Renderer::Impl::ClearPlaces(const FrameContext& frame, glm::vec4 clearColor, const PlaceMeasures& m) {
  placeUnder.assign(placeRects.size(), false);
  for (const FrameContext::Pass& pass : frame.Passes())
    for (const Batch& b : pass.list.Batches()) {
      if (b.blend != Blend::Normal || b.shader != Shader::Sprite || !Opaque(b.texture)) continue;
      const std::vector<Vertex>& v = pass.list.Vertices();
      const std::vector<uint32_t>& in = pass.list.Indices();
      for (uint32_t i = b.firstIndex; i + 5 < b.firstIndex + b.indexCount; i += 6) {
        if (!UprightQuad(v, &in[i]) || v[in[i]].color.a < 1.f) continue;
        CanvasRect box = Intersection(
            CanvasRect{glm::min(v[in[i]].pos, v[in[i + 2]].pos), glm::max(v[in[i]].pos, v[in[i + 2]].pos)},
            {b.clip.min, b.clip.max});
        // Within a sixty-fourth of a pixel it still covers every pixel's centre.
        box = {box.min - m.perPx / 64.f, box.max + m.perPx / 64.f};
        for (size_t k = 0; k < placeRects.size(); ++k)
          placeUnder[k] = placeUnder[k] || (glm::all(glm::lessThanEqual(box.min, placeRects[k].min)) &&
                                            glm::all(glm::lessThanEqual(placeRects[k].max, box.max)));
      }
    }
  for (size_t k = 0; k < placeRects.size(); ++k) {
    if (placeUnder[k]) continue;
    const CanvasRect& r = placeRects[k];
    auto base = static_cast<uint32_t>(placeVertices.size());
    placeVertices.insert(placeVertices.end(), {{r.min, {0, 0}, clearColor},
                                               {{r.max.x, r.min.y}, {0, 0}, clearColor},
                                               {r.max, {0, 0}, clearColor},
                                               {{r.min.x, r.max.y}, {0, 0}, clearColor}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (!indices.empty()) runs.push_back({&kClearBatch, 0, static_cast<uint32_t>(indices.size()), true});
}

void Renderer::Impl::GatherPlaceCovers(const DrawList& list, const CanvasRect& bound) {
  nearCovers.clear();
  for (const Cover& c : list.Covers())
    if (!Intersection(CanvasRect{c.min, c.max}, bound).Empty()) nearCovers.push_back(c);
  placeCovers.clear();
  coverStart.clear();
  for (const CanvasRect& r : placeRects) {
    coverStart.push_back(placeCovers.size());
    for (const Cover& c : nearCovers) {
      CanvasRect inPlace = Intersection(CanvasRect{c.min, c.max}, r);
      if (!inPlace.Empty()) placeCovers.push_back({c.index, inPlace.min, inPlace.max});
    }
  }
  coverStart.push_back(placeCovers.size());
}

void Renderer::Impl::CutBatch(const DrawList& list, const Batch& b, const PlaceMeasures& m) {
  const std::vector<Vertex>& v = list.Vertices();
  const std::vector<uint32_t>& in = list.Indices();
  glm::vec2 lo = glm::max(b.clip.min, -m.half), hi = glm::min(b.clip.max, m.half);
  // A clip lets through the whole pixels it touches, as its scissor does
  // when the frame is drawn whole.
  CanvasRect clip{glm::floor((lo + m.half) * m.scale) / m.scale - m.half,
                  glm::ceil((hi + m.half) * m.scale) / m.scale - m.half};
  CanvasRect seen{glm::max(lo, m.bound.min), glm::min(hi, m.bound.max)};
  auto first = static_cast<uint32_t>(indices.size());
  bool solid = b.blend == Blend::Normal && b.shader != Shader::Text;
  uint32_t end = b.firstIndex + b.indexCount;
  for (uint32_t i = b.firstIndex; i + 2 < end; i += 3) {
    if (i + 5 < end) {
      // Most pairs of triangles lie away from every place: passed by at a look.
      if (Away(v, &in[i], m.bound)) {
        i += 3;
        continue;
      }
      if (UprightQuad(v, &in[i])) {
        // A quad's parts are quads: two triangles each.
        if (CutQuad(v, &in[i], clip, i + 3, m)) solid = solid && v[in[i]].color.a >= 1.f;
        i += 3;
        continue;
      }
    }
    const Vertex &va = v[in[i]], &vb = v[in[i + 1]], &vc = v[in[i + 2]];
    if (!Visible(va, vb, vc, seen.min, seen.max)) continue;
    if (CutTriangle(va, vb, vc, clip, i, m))
      solid = solid && va.color.a >= 1.f && vb.color.a >= 1.f && vc.color.a >= 1.f;
  }
  auto count = static_cast<uint32_t>(indices.size()) - first;
  if (count == 0) return;
  // Over a texture with clear texels a solid run blends all the same, so
  // it joins the runs beside it.
  if (!runs.empty() && runs.back().batch != &kClearBatch && SameState(*runs.back().batch, b) &&
      (runs.back().solid == solid || !Opaque(b.texture))) {
    runs.back().count += count;
    runs.back().solid = runs.back().solid && solid;
  } else {
    runs.push_back({&b, first, count, solid});
  }
}

bool Renderer::Impl::CutQuad(const std::vector<Vertex>& v, const uint32_t* quad, const CanvasRect& clip,
                             uint32_t after, const PlaceMeasures& m) {
  const Vertex &va = v[quad[0]], &vc = v[quad[2]];
  if (va.color.a <= 0.f) return false;
  CanvasRect box{glm::min(va.pos, vc.pos), glm::max(va.pos, vc.pos)};
  size_t before = indices.size();
  for (const CanvasRect& part : ShownParts(box, clip, after, m.worthCutting))
    AddQuadPart(v, quad, box, part, placeVertices, indices);
  return indices.size() > before;
}

bool Renderer::Impl::CutTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const CanvasRect& clip,
                                 uint32_t index, const PlaceMeasures& m) {
  CanvasRect box{glm::min(a.pos, glm::min(b.pos, c.pos)), glm::max(a.pos, glm::max(b.pos, c.pos))};
  size_t before = indices.size();
  for (const CanvasRect& part : ShownParts(box, clip, index, m.worthCutting))
    AddCut(a, b, c, box, part, placeVertices, indices);
  return indices.size() > before;
}

std::span<const CanvasRect> Renderer::Impl::ShownParts(const CanvasRect& box, const CanvasRect& clip,
                                                       uint32_t index, float worthCutting) {
  triangleParts.clear();
  for (size_t k = 0; k < placeRects.size(); ++k) {
    CanvasRect area = Intersection(Intersection(box, clip), placeRects[k]);
    if (area.Empty()) continue;
    std::span<const Cover> covers(placeCovers.data() + coverStart[k], placeCovers.data() + coverStart[k + 1]);
    Uncovered(area, index, covers, shownParts, scratchParts, worthCutting);
    triangleParts.insert(triangleParts.end(), shownParts.begin(), shownParts.end());
  }
  JoinAlongEdges(triangleParts);
  return triangleParts;
}

}  // namespace gfx
