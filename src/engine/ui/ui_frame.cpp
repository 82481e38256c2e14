/*
 * Builds the UI's draw list anew each frame and answers which graphic lies under a point. Draw
 * first runs Collect, which walks both scene roots, places the nodes and files their graphics in
 * sorting groups, then flattens the groups into m_Ordered from back to front. MarkHidden goes
 * through that list from the front to find pictures that are fully covered, and Draw emits the
 * rest. Raycast reads the same list, so it sees the scene as the last Collect left it.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <typeinfo>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"

namespace ui {
namespace {

constexpr float kInvisibleAlpha = 1.f / 512.f;
// Walk ignores a node's enabled UI components past this number.
constexpr size_t kMaxUiComponents = 16;

// A point of a node's plane (z 0) on the canvas.
glm::vec2 OnCanvas(const glm::mat4& m, glm::vec2 p) {
  return glm::vec2(m[0]) * p.x + glm::vec2(m[1]) * p.y + glm::vec2(m[3]);
}

// Takes all four corners, since a turned rectangle's min and max need not stay its extremes: a 2
// by 2 square turned by 45 degrees has bounds about 2.83 wide.
Rect CanvasBounds(const glm::mat4& m, Rect r) {
  glm::vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  Rect out{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (glm::vec2 c : corners) {
    glm::vec2 p = OnCanvas(m, c);
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

// The grid that MarkHidden files occluders in: cells a side and their size
// in canvas units, centred on the canvas; what lies outside falls in the
// cells at its edges.
constexpr int kOccluderGrid = 16;
constexpr float kOccluderCell = 256.f;
constexpr float kOccluderOrigin = -kOccluderGrid * kOccluderCell / 2.f;

// The grid starts at -2048, so 100 falls in cell floor(2148 / 256) = 8. The negated test sends NaN
// to cell 0 along with all that lies left of the grid, before the cast to int.
int OccluderCell(float v) {
  float c = std::floor((v - kOccluderOrigin) / kOccluderCell);
  if (!(c > 0.f)) return 0;
  return c >= kOccluderGrid - 1 ? kOccluderGrid - 1 : static_cast<int>(c);
}

bool Holds(const Rect& o, const Rect& r) {
  return glm::all(glm::greaterThanEqual(r.min, o.min)) && glm::all(glm::lessThanEqual(r.max, o.max));
}

bool Overlaps(Rect a, const gfx::Clip& c) {
  return a.max.x >= c.min.x && a.min.x <= c.max.x && a.max.y >= c.min.y && a.min.y <= c.max.y;
}

}  // namespace

Frame& Frame::Get() {
  static Frame frame;
  return frame;
}

// Groups are reused from frame to frame, and clear() keeps the memory of their items. The result
// is an index because emplace_back may move the groups; seq repeats it to settle ties in walk
// order.
int Frame::NewGroup(int layer, int order, bool raycasts) {
  if (m_GroupCount == m_Groups.size()) m_Groups.emplace_back();
  Group& g = m_Groups[m_GroupCount];
  g.layer = layer, g.order = order, g.raycasts = raycasts;
  g.seq = static_cast<int>(m_GroupCount);
  g.items.clear();
  return static_cast<int>(m_GroupCount++);
}

// `st` is passed by value: what a node changes in it reaches its own graphics and its descendants,
// but not its siblings.
void Frame::Walk(Node& n, const glm::mat4& parent, const Rect* parentRect, State st) {
  if (!n.ActiveSelf() || n.Destroying()) return;
  // The walk waits on memory more than it works: what it reads next is asked
  // for ahead, all at once (this node's components, its children's first
  // lines, and below, their lists), rather than one miss after another.
  for (const auto& c : n.Components()) __builtin_prefetch(c.get());
  for (const auto& c : n.Children()) __builtin_prefetch(c.get());
  // One pass finds the UI components and their kinds; placement changes act first.
  UiComponent* found[kMaxUiComponents];
  UiKind kinds[kMaxUiComponents];
  size_t count = 0;
  for (const auto& c : n.Components())
    if (c->Enabled() && c->IsUi() && count < kMaxUiComponents) {
      found[count] = static_cast<UiComponent*>(c.get());
      kinds[count] = found[count]->Kind();
      ++count;
    }
  // Fitting the canvas and rebuilding layouts can change rectangles, so both must come before
  // PlaceUnder reads them.
  for (size_t i = 0; i < count; ++i) {
    if (kinds[i] == UiKind::Canvas) {
      auto* canvas = static_cast<Canvas*>(found[i]);
      bool root = canvas->IsRoot();
      if (root) canvas->FitScreen();
      if (root || canvas->OverridesSorting())
        st.group = NewGroup(static_cast<int>(canvas->Layer()), canvas->Order(), canvas->raycasts);
    } else if (kinds[i] == UiKind::Layout) {
      static_cast<LayoutGroup*>(found[i])->RebuildIfChanged();
    }
  }
  // The placement inputs above this node are settled: its rectangle and
  // matrix follow from its parent's, passed down.
  Rect local;
  glm::mat4 m;
  n.PlaceUnder(parent, parentRect, local, m);
  // A separate pass before the graphics, so a group or mask affects the graphics on its own node
  // whatever the order of the components. Alphas multiply and clips intersect on the way down: 0.5
  // under 0.5 gives 0.25.
  for (size_t i = 0; i < count; ++i) {
    if (kinds[i] == UiKind::Group) {
      auto* group = static_cast<CanvasGroup*>(found[i]);
      st.alpha *= group->alpha;
      st.raycastable = st.raycastable && group->blocksRaycasts;
    } else if (kinds[i] == UiKind::Mask) {
      Rect b = CanvasBounds(m, local);
      st.clip.min = glm::max(st.clip.min, b.min);
      st.clip.max = glm::min(st.clip.max, b.max);
    }
  }
  // Without a canvas above that opened a group, st.group is negative and the node's graphics are
  // left out.
  for (size_t i = 0; i < count && st.group >= 0; ++i) {
    if (kinds[i] != UiKind::Graphic) continue;
    auto* g = static_cast<Graphic*>(found[i]);
    Group& group = m_Groups[static_cast<size_t>(st.group)];
    FrameItem& item = group.items.emplace_back();
    item.graphic = g;
    item.toCanvas = m;
    item.alpha = st.alpha;
    item.clip = st.clip;
    item.local = local;
    item.bounds = CanvasBounds(m, local);
    bool clipped =
        !Overlaps(item.bounds, st.clip) || st.clip.min.x > st.clip.max.x || st.clip.min.y > st.clip.max.y;
    // Transparency stops drawing but not raycasts: a graphic faded to nothing can still catch the
    // pointer, while a clipped one does neither.
    item.draws = !clipped && st.alpha * g->Alpha() > kInvisibleAlpha;
    item.raycastable = st.raycastable && group.raycasts && !clipped;
  }
  for (const auto& c : n.Children()) {
    __builtin_prefetch(c->Components().data());
    __builtin_prefetch(c->Children().data());
  }
  for (size_t i = 0; i < n.ChildCount(); ++i) {
    Node& child = *n.Child(i);
    if (child.ActiveSelf() && !child.Destroying()) Walk(child, m, &local, st);
  }
}

void Frame::Collect() {
  m_GroupCount = 0;
  // World units to canvas units: the shared world's scale.
  glm::mat4 world =
      glm::scale(glm::mat4(1.f), glm::vec3(kCanvasUnitsPerWorldUnit, kCanvasUnitsPerWorldUnit, 1.f));
  Scene& scene = Scene::Get();
  Walk(scene.Root(), world, nullptr, {});
  // Walked second, so the persistent nodes get the higher seq and lie on top where layer and order
  // are equal.
  Walk(scene.PersistentRoot(), world, nullptr, {});
  m_Sorted.clear();
  for (size_t i = 0; i < m_GroupCount; ++i) m_Sorted.push_back(static_cast<int>(i));
  // Layer decides first, then order, then seq. Without seq, equal groups could come out in any
  // order, as std::sort isn't stable.
  std::sort(m_Sorted.begin(), m_Sorted.end(), [&](int a, int b) {
    const Group& ga = m_Groups[static_cast<size_t>(a)];
    const Group& gb = m_Groups[static_cast<size_t>(b)];
    if (ga.layer != gb.layer) return ga.layer < gb.layer;
    if (ga.order != gb.order) return ga.order < gb.order;
    return ga.seq < gb.seq;
  });
  // Pointers are taken only now that the walk is over, because growing the groups or their items
  // would have moved them. They hold until the next Collect.
  m_Ordered.clear();
  for (int gi : m_Sorted)
    for (const FrameItem& item : m_Groups[static_cast<size_t>(gi)].items) m_Ordered.push_back(&item);
}

void Frame::AddOccluder(const Rect& o) {
  auto index = static_cast<uint32_t>(m_Occluders.size());
  m_Occluders.push_back(o);
  // Filed in each cell it touches, so that Occluded needs to look in just one.
  for (int y = OccluderCell(o.min.y); y <= OccluderCell(o.max.y); ++y)
    for (int x = OccluderCell(o.min.x); x <= OccluderCell(o.max.x); ++x) {
      auto cell = static_cast<size_t>(y * kOccluderGrid + x);
      if (m_OccluderCells[cell].empty()) m_UsedCells.push_back(cell);
      m_OccluderCells[cell].push_back(index);
    }
}

bool Frame::Occluded(const Rect& shown) const {
  // An inside-out rectangle, or one with NaN, has no corner to rely on for the cell lookup, so all
  // the occluders are tried.
  if (!(shown.min.x <= shown.max.x && shown.min.y <= shown.max.y))
    return std::any_of(m_Occluders.begin(), m_Occluders.end(),
                       [&](const Rect& o) { return Holds(o, shown); });
  // An occluder that holds the rectangle also covers its min corner and is therefore listed in
  // that corner's cell, so one cell is enough.
  auto cell = static_cast<size_t>(OccluderCell(shown.min.y) * kOccluderGrid + OccluderCell(shown.min.x));
  for (uint32_t k : m_OccluderCells[cell])
    if (Holds(m_Occluders[k], shown)) return true;
  return false;
}

// From the top down: a picture (an Image, which draws inside its rectangle)
// wholly inside the opaque part of a graphic drawn over it can't show.
void Frame::MarkHidden() {
  m_Hidden.assign(m_Ordered.size(), false);
  m_Opaque.assign(m_Ordered.size(), std::nullopt);
  m_MoreOpaqueOf.assign(m_Ordered.size(), {0, 0});
  m_MoreOpaque.clear();
  m_Occluders.clear();
  m_OccluderCells.resize(static_cast<size_t>(kOccluderGrid * kOccluderGrid));
  // Empties only the cells filled last time rather than all 256.
  for (size_t cell : m_UsedCells) m_OccluderCells[cell].clear();
  m_UsedCells.clear();
  for (size_t i = m_Ordered.size(); i-- > 0;) {
    const FrameItem& item = *m_Ordered[i];
    if (!item.draws) continue;
    Rect shown{glm::max(item.bounds.min, item.clip.min), glm::min(item.bounds.max, item.clip.max)};
    // At this point m_Occluders holds only what lies in front of the item. typeid matches Image
    // exactly; a class derived from it may draw outside its rectangle and isn't tested.
    if (typeid(*item.graphic) == typeid(Image)) m_Hidden[i] = Occluded(shown);
    if (m_Hidden[i] || !item.graphic->opaqueInset) continue;
    // Only an upright, fully opaque graphic hides what lies under it.
    const glm::mat4& m = item.toCanvas;
    // With any turn, skew or mirroring, the bounds on the canvas would no longer be the same area
    // as the opaque part.
    bool upright = m[0][1] == 0.f && m[1][0] == 0.f && m[0][0] > 0.f && m[1][1] > 0.f;
    if (!upright || item.alpha * item.graphic->Alpha() < 1.f) continue;
    // The part inside these insets, on the canvas and inside the clip.
    auto opaque = [&](glm::vec4 inset) -> std::optional<Rect> {
      Rect local = item.local;
      local.min += glm::vec2(inset.x, inset.y);
      local.max -= glm::vec2(inset.z, inset.w);
      if (local.min.x >= local.max.x || local.min.y >= local.max.y) return std::nullopt;
      Rect o = CanvasBounds(m, local);
      o.min = glm::max(o.min, item.clip.min);
      o.max = glm::min(o.max, item.clip.max);
      if (o.min.x >= o.max.x || o.min.y >= o.max.y) return std::nullopt;
      return o;
    };
    m_Opaque[i] = opaque(*item.graphic->opaqueInset);
    // Only this main rectangle can hide other graphics; the further ones below are just passed on
    // to the draw list.
    if (m_Opaque[i]) AddOccluder(*m_Opaque[i]);
    size_t from = m_MoreOpaque.size();
    for (glm::vec4 inset : item.graphic->moreOpaqueInsets)
      if (std::optional<Rect> o = opaque(inset)) m_MoreOpaque.push_back(*o);
    // Start and count within the shared m_MoreOpaque, which holds as the vector grows where
    // pointers would not.
    m_MoreOpaqueOf[i] = {from, m_MoreOpaque.size() - from};
  }
}

void Frame::Draw(gfx::DrawList& out) {
  Collect();
  MarkHidden();
  for (size_t i = 0; i < m_Ordered.size(); ++i) {
    const FrameItem* item = m_Ordered[i];
    if (!item->draws || m_Hidden[i]) continue;
    // The index count before emitting tells Covered where this graphic's own triangles begin.
    size_t before = out.Indices().size();
    item->graphic->EmitWithin(item->local, out, item->toCanvas, item->alpha, item->clip);
    // What it covers with opaque colour needs no drawing again where nothing over it changes.
    if (m_Opaque[i]) out.Covered(m_Opaque[i]->min, m_Opaque[i]->max, static_cast<uint32_t>(before));
    auto [from, count] = m_MoreOpaqueOf[i];
    for (size_t k = from; k < from + count; ++k)
      out.Covered(m_MoreOpaque[k].min, m_MoreOpaque[k].max, static_cast<uint32_t>(before));
  }
}

const FrameItem* Frame::Raycast(glm::vec2 canvasPos) const {
  // From the front backwards, so the topmost graphic that accepts the point wins. Pictures marked
  // hidden are not passed over here.
  for (size_t i = m_Ordered.size(); i-- > 0;) {
    const FrameItem& item = *m_Ordered[i];
    if (!item.raycastable || !item.graphic->raycastTarget || !item.graphic->IsAlive()) continue;
    const gfx::Clip& c = item.clip;
    if (canvasPos.x < c.min.x || canvasPos.x > c.max.x || canvasPos.y < c.min.y || canvasPos.y > c.max.y)
      continue;
    // A graphic with a hitRect may accept points outside its bounds, so for it this quick test
    // can't rule the point out.
    if (!item.bounds.Contains(canvasPos) && !item.graphic->hitRect) continue;
    float det = glm::determinant(item.toCanvas);
    // A node scaled to zero along an axis has a matrix that can't be inverted, and no area to hit.
    if (std::abs(det) < 1e-12f) continue;
    glm::vec2 local = glm::vec2(glm::inverse(item.toCanvas) * glm::vec4(canvasPos, 0.f, 1.f));
    if (item.graphic->HitsLocal(local)) return &item;
  }
  return nullptr;
}

void BuildDrawList(gfx::DrawList& out) { Frame::Get().Draw(out); }

}  // namespace ui

#include "engine/gfx/renderer.h"

namespace ui {

Signal<gfx::FrameContext&>& WorldPasses() {
  static Signal<gfx::FrameContext&> passes;
  return passes;
}

void DrawFrame(gfx::FrameContext& frame) {
  // Listeners of WorldPasses run before the UI is collected, so node changes they make still count
  // for this frame.
  WorldPasses()(frame);
  BuildDrawList(frame.Canvas());
}

void InstallFrameSource() {
  // Further calls do nothing, so a frame source set by other code in the meantime isn't replaced.
  static bool installed = false;
  if (installed) return;
  installed = true;
  gfx::Renderer::Get().SetFrameSource(DrawFrame);
}

}  // namespace ui
