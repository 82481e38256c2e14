// The kept interface layer. Over a world that changes every frame (the
// water), the interface's pass is drawn into a screen-sized premultiplied
// target instead of the screen: not at all while it stays the same, only in
// its changed places when it changes in a few, and then composed over the
// screen with one read a pixel, over only the cells it covers. Every blend of
// the canvas composes exactly through such a layer: "over" is associative in
// premultiplied colour, opaque runs replace with full coverage, and added
// colour leaves the layer's coverage as it is.
#include <algorithm>
#include <optional>

#include "engine/core/clock.h"
#include "engine/gfx/renderer_impl.h"
#include "engine/gfx/texture_store.h"

namespace gfx {
namespace {
// The layer follows a pass that changed in at most this many places,
// covering at most this share of the screen; past that it is drawn straight.
constexpr size_t kMaxLayerPlaces = 24;
constexpr float kMaxLayerChangedShare = 0.5f;
// The layer is composed over the screen in square cells of this many pixels:
// small, to follow round and slanted art closely, since the cells of a shape
// join into a few tall rectangles.
constexpr int kLayerCellPx = 4;
// A layer that no frame has used for this long lets go of its pixels.
constexpr double kLayerIdleSeconds = 5.0;
// What the layer hides is left undrawn under it when it is at least this many
// pixels: a dialog's plate, not a button's.
constexpr int64_t kMinHiddenPx = 128 * 128;
}  // namespace

bool Renderer::MovesEveryFrame(const FrameContext& frame) const {
  if (frame.WritesTargets()) return true;
  std::span<const FrameContext::Pass> now = frame.Passes(), was = m_Shown.Passes();
  for (size_t i = 0; i < now.size() && i < was.size(); ++i) {
    FrameContext::Kind kind = now[i].kind;
    bool timed = kind != FrameContext::Kind::Canvas && kind != FrameContext::Kind::Meshes &&
                 kind != FrameContext::Kind::Clear;
    if (timed && was[i].kind == kind && was[i].time != now[i].time) return true;
  }
  return false;
}

bool Renderer::DrawLayered(const FrameContext& frame, const FrameContext::Pass& pass) {
  Impl& gl = *m_Impl;
  if (pass.kind != FrameContext::Kind::Canvas || pass.target != 0 || !gl.Layerable(pass.list)) return false;
  glm::ivec2 screen = frame.ScreenPx();
  m_LayerNow.Begin(screen);
  m_LayerNow.Canvas() = pass.list;
  bool kept = m_LayerNow.ChangedRects(m_LayerShown, kMaxLayerPlaces, m_Changed);
  if (kept) {
    float changed = 0.f;
    for (const CanvasRect& r : m_Changed) changed += r.Area();
    glm::vec2 canvas = frame.CanvasSize();
    kept = changed <= kMaxLayerChangedShare * canvas.x * canvas.y;
  }
  std::swap(m_LayerNow, m_LayerShown);
  if (!kept) {
    // Changing as a whole: drawn straight until it comes to rest.
    m_LayerHolds = false;
    return false;
  }
  if (!m_Layer) m_Layer = CreateTarget(screen, TargetFormat::Rgba8);
  ResizeTarget(m_Layer, screen);
  TextureStore& store = TextureStore::Get();
  if (!gl.targets[m_Layer - 1].built || store.Changes() != m_LayerTextures) m_LayerHolds = false;
  const DrawList& list = m_LayerShown.Passes().front().list;
  if (!m_LayerHolds) {
    gl.DrawIntoLayer(frame, list, m_Layer, {});
    gl.MarkLayerCells(frame, list);
  } else if (!m_Changed.empty()) {
    gl.DrawIntoLayer(frame, list, m_Layer, m_Changed);
    gl.MarkLayerCells(frame, list);
  } else {
    // Its pages are still in use.
    gl.KeepTextures(m_LayerShown, Clock::Get().RealTime());
  }
  m_LayerUsed = Clock::Get().RealTime();
  m_LayerHolds = true;
  m_LayerTextures = store.Changes();
  return true;
}

void Renderer::LetIdleLayerGo(double now) {
  if (!m_Layer || now - m_LayerUsed < kLayerIdleSeconds) return;
  TargetData& t = m_Impl->targets[m_Layer - 1];
  if (!t.built) return;
  m_Impl->DropTarget(t);
  m_LayerHolds = false;
  m_LayerNow = {};
  m_LayerShown = {};
}

// The largest rectangle of whole screen pixels inside an opaque cover of the
// list, where the composed layer shows its own colour alone.
std::optional<glm::ivec4> Renderer::Impl::HiddenUnder(const FrameContext& frame, const DrawList& list) const {
  glm::ivec2 screen = frame.ScreenPx();
  glm::vec2 canvas = frame.CanvasSize(), half = canvas * 0.5f;
  glm::vec2 scale = glm::vec2(screen) / canvas;
  std::optional<glm::ivec4> best;
  int64_t bestPx = kMinHiddenPx - 1;
  for (const Cover& c : list.Covers()) {
    glm::ivec2 lo = glm::clamp(glm::ivec2(glm::ceil((c.min + half) * scale)), glm::ivec2(0), screen);
    glm::ivec2 hi = glm::clamp(glm::ivec2(glm::floor((c.max + half) * scale)), glm::ivec2(0), screen);
    glm::ivec2 size = glm::max(hi - lo, glm::ivec2(0));
    int64_t px = int64_t{size.x} * size.y;
    if (px > bestPx) bestPx = px, best = glm::ivec4(lo, size);
  }
  return best;
}

// A pass under the layer. On the screen it is drawn in up to four strips
// round what the layer hides: the water and the fish under a dialog's plate
// are not drawn.
bool Renderer::Impl::DrawAroundHidden(const FrameContext& frame, const FrameContext::Pass& pass,
                                      const DrawScope& scope, const std::optional<glm::ivec4>& hidden) {
  if (!hidden || pass.target != 0) return DrawPass(frame, pass, scope);
  glm::ivec2 screen = frame.ScreenPx();
  glm::ivec4 h = *hidden;
  const glm::ivec4 strips[] = {{0, 0, screen.x, h.y},
                               {0, h.y + h.w, screen.x, screen.y - h.y - h.w},
                               {0, h.y, h.x, h.w},
                               {h.x + h.z, h.y, screen.x - h.x - h.z, h.w}};
  // Each strip finds the screen's depth as the pass found it: the strips don't meet.
  bool depthFresh = scope.depthFresh;
  for (const glm::ivec4& strip : strips)
    if (strip.z > 0 && strip.w > 0) depthFresh = DrawPass(frame, pass, scope.Within(strip));
  glDisable(GL_SCISSOR_TEST);
  return depthFresh;
}

// Whether a list's picture can be kept and composed: it reads no render
// target, whose picture may change under it from frame to frame, and nothing
// is blended over added colour, which the screen may have clipped at white
// where the layer can't know it.
bool Renderer::Impl::Layerable(const DrawList& list) const {
  TextureStore& store = TextureStore::Get();
  const std::vector<Vertex>& v = list.Vertices();
  const std::vector<uint32_t>& in = list.Indices();
  std::optional<CanvasRect> added;
  for (const Batch& b : list.Batches()) {
    const TextureImage* image = store.Find(b.texture);
    if (image && image->isTarget) return false;
    bool adds = b.blend == Blend::Additive;
    if (!adds && !added) continue;
    for (uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
      const Vertex &p = v[in[i]], &q = v[in[i + 1]], &r = v[in[i + 2]];
      if (p.color.a <= 0.f && q.color.a <= 0.f && r.color.a <= 0.f) continue;
      CanvasRect area{glm::max(glm::min(p.pos, glm::min(q.pos, r.pos)), b.clip.min),
                      glm::min(glm::max(p.pos, glm::max(q.pos, r.pos)), b.clip.max)};
      if (area.min.x >= area.max.x || area.min.y >= area.max.y) continue;
      if (adds) {
        added = added ? CanvasRect{glm::min(added->min, area.min), glm::max(added->max, area.max)} : area;
      } else if (area.min.x < added->max.x && added->min.x < area.max.x && area.min.y < added->max.y &&
                 added->min.y < area.max.y) {
        return false;
      }
    }
  }
  return true;
}

// Draws a list into the layer: all of it over a clear layer, or only inside
// the given places, each cleared first.
void Renderer::Impl::DrawIntoLayer(const FrameContext& frame, const DrawList& list, TargetId layer,
                                   std::span<const CanvasRect> places) {
  glm::ivec2 size;
  if (!BindTarget(layer, size)) return;
  const DrawScope scope{.intoLayer = true};
  glClearColor(0.f, 0.f, 0.f, 0.f);
  if (places.empty()) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawCanvas(frame, list, size, scope);
    stats.layerPx += int64_t{size.x} * size.y;
  } else {
    for (const CanvasRect& r : places) {
      glm::ivec4 px = PixelRect(r, frame.CanvasSize(), size);
      if (px.z <= 0 || px.w <= 0) continue;
      BindTarget(layer, size);
      UseScissor(px);
      glClear(GL_COLOR_BUFFER_BIT);
      DrawCanvas(frame, list, size, scope.Within(px));
      stats.layerPx += int64_t{px.z} * px.w;
    }
    glDisable(GL_SCISSOR_TEST);
  }
  uploaded = nullptr;
}

// Marks the cells that some triangle of the list may touch and makes quads
// of them: a run of neighbouring cells in a row, grown down while the rows
// below hold the same run. A software GL shades the blocks along each quad's
// diagonal twice, so fewer, taller quads cost less.
void Renderer::Impl::MarkLayerCells(const FrameContext& frame, const DrawList& list) {
  glm::ivec2 screen = frame.ScreenPx();
  glm::ivec2 cells = (screen + kLayerCellPx - 1) / kLayerCellPx;
  std::vector<uint8_t> marked(static_cast<size_t>(cells.x) * cells.y, 0);
  glm::vec2 canvas = frame.CanvasSize(), half = canvas * 0.5f;
  glm::vec2 cellsPerUnit = glm::vec2(screen) / canvas / static_cast<float>(kLayerCellPx);
  const std::vector<Vertex>& v = list.Vertices();
  const std::vector<uint32_t>& in = list.Indices();
  for (const Batch& b : list.Batches())
    for (uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
      const Vertex &p = v[in[i]], &q = v[in[i + 1]], &r = v[in[i + 2]];
      if (p.color.a <= 0.f && q.color.a <= 0.f && r.color.a <= 0.f) continue;
      glm::vec2 lo = glm::max(glm::min(p.pos, glm::min(q.pos, r.pos)), glm::max(b.clip.min, -half));
      glm::vec2 hi = glm::min(glm::max(p.pos, glm::max(q.pos, r.pos)), glm::min(b.clip.max, half));
      if (lo.x >= hi.x || lo.y >= hi.y) continue;
      // A pixel wider each way, as a place is redrawn.
      glm::ivec2 c0 = glm::ivec2(glm::floor((lo + half) * cellsPerUnit - 1.f / kLayerCellPx));
      glm::ivec2 c1 = glm::ivec2(glm::floor((hi + half) * cellsPerUnit + 1.f / kLayerCellPx));
      c0 = glm::clamp(c0, glm::ivec2(0), cells - 1);
      c1 = glm::clamp(c1, glm::ivec2(0), cells - 1);
      for (int y = c0.y; y <= c1.y; ++y)
        std::fill_n(marked.begin() + y * cells.x + c0.x, c1.x - c0.x + 1, uint8_t{1});
    }
  struct Rect {
    int x0, x1, y0, y1;
  };
  std::vector<Rect> rects;
  std::vector<size_t> open, nowOpen;
  for (int y = 0; y < cells.y; ++y) {
    nowOpen.clear();
    size_t above = 0;
    for (int x = 0; x < cells.x;) {
      if (!marked[static_cast<size_t>(y) * cells.x + x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < cells.x && marked[static_cast<size_t>(y) * cells.x + end]) ++end;
      while (above < open.size() && rects[open[above]].x0 < x) ++above;
      if (above < open.size() && rects[open[above]].x0 == x && rects[open[above]].x1 == end) {
        rects[open[above]].y1 = y + 1;
        nowOpen.push_back(open[above]);
      } else {
        nowOpen.push_back(rects.size());
        rects.push_back({x, end, y, y + 1});
      }
      x = end;
    }
    std::swap(open, nowOpen);
  }
  layerCells.clear();
  layerCellIndices.clear();
  cellsPx = 0;
  glm::vec2 unitsPerPx = canvas / glm::vec2(screen);
  auto corner = [&](int x, int y) {
    glm::ivec2 px = glm::min(glm::ivec2(x, y) * kLayerCellPx, screen);
    return Vertex{glm::vec2(px) * unitsPerPx - half, glm::vec2(px) / glm::vec2(screen), glm::vec4(1.f)};
  };
  for (const Rect& r : rects) {
    auto first = static_cast<uint32_t>(layerCells.size());
    layerCells.insert(layerCells.end(),
                      {corner(r.x0, r.y0), corner(r.x1, r.y0), corner(r.x1, r.y1), corner(r.x0, r.y1)});
    glm::ivec2 lo = glm::ivec2(r.x0, r.y0) * kLayerCellPx,
               hi = glm::min(glm::ivec2(r.x1, r.y1) * kLayerCellPx, screen);
    cellsPx += int64_t{hi.x - lo.x} * (hi.y - lo.y);
    layerCellIndices.insert(layerCellIndices.end(),
                            {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

// The layer over the screen's picture, premultiplied "over", in its cells.
void Renderer::Impl::ComposeLayer(const FrameContext& frame, TargetId kept, const DrawScope& scope) {
  if (layerCellIndices.empty() || kept == 0 || kept > targets.size()) return;
  glm::ivec2 size;
  BindTarget(scope.Into(0), size);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(layer.program.Id());
  glm::vec2 half = frame.CanvasSize() * 0.5f;
  glUniform2f(layer.canvasHalf, half.x, half.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Texture(targets[kept - 1].texture));
  // Read texel for pixel: the nearest texel is the pixel's own, and cheaper
  // to find than by filtering or by the fragment's integer place.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  UploadCanvas(layerCells, layerCellIndices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(layerCellIndices.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++stats.drawCalls;
  stats.quads += static_cast<int>(layerCellIndices.size() / 6);
  stats.composedPx += cellsPx;
}

}  // namespace gfx
