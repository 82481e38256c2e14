#include <algorithm>
#include <cmath>

#include "aquarium/core/fish_track_ui.h"
#include "aquarium/turtle/turtle_track_item.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {
// Canvas units kept free between a bubble and what it keeps off, and
// between two bubbles.
constexpr float kMargin = 10.f, kGap = 6.f;
// A graphic this faint is not drawn.
constexpr float kUnseenAlpha = 0.01f;
// The places tried: steps of this share of the bubble's width sideways and
// of its height up and down, as far as these many steps.
constexpr float kStepShareX = 0.25f, kStepShareY = 0.5f;
constexpr int kStepsX = 16, kStepsUp = 3, kStepsDown = 8;
// Moving up or down costs more than sideways: bubbles of fish that come
// close stand side by side first.
constexpr float kUpDownCost = 1.5f;
// A bubble's move from where it stood the frame before costs this share of
// its length, so a bubble doesn't hop between two places as good.
constexpr float kHopCost = 0.2f;

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
float OverlapArea(const Rect& a, const Rect& b) {
  glm::vec2 d = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return d.x > 0 && d.y > 0 ? d.x * d.y : 0.f;
}
Rect Moved(Rect r, glm::vec2 by) { return {r.min + by, r.max + by}; }
Rect Grown(Rect r, float by) { return {r.min - by, r.max + by}; }

Rect Bounds(const glm::mat4& m, const Rect& r) {
  glm::vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  Rect out{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (glm::vec2 c : corners) {
    glm::vec2 p(m * glm::vec4(c, 0.f, 1.f));
    out.min = glm::min(out.min, p), out.max = glm::max(out.max, p);
  }
  return out;
}

void Include(std::optional<Rect>& all, const Rect& r) {
  if (!all) {
    all = r;
    return;
  }
  all->min = glm::min(all->min, r.min), all->max = glm::max(all->max, r.max);
}

// Calls `each` with every child of `n` that shows, its rectangle and the
// matrix that takes its space, where `m` takes the node's space.
template <class F>
void ForEachShownChild(const Node& n, const glm::mat4& m, const Rect& rect, F&& each) {
  for (const auto& child : n.Children()) {
    if (!child->ActiveSelf()) continue;
    Rect r;
    glm::mat4 cm;
    child->PlaceUnder(m, &rect, r, cm);
    each(*child, cm, r);
  }
}

// Everything drawn at and under a node that shows, where `m` takes the
// node's space.
void AddDrawn(const Node& n, const glm::mat4& m, const Rect& rect, std::optional<Rect>& all) {
  if (const Graphic* g = n.Get<Graphic>(); g && g->Alpha() > kUnseenAlpha) Include(all, Bounds(m, rect));
  ForEachShownChild(n, m, rect, [&](const Node& child, const glm::mat4& cm, const Rect& r) {
    AddDrawn(child, cm, r, all);
  });
}
}  // namespace

std::vector<Rect> FishTrackUI::KeepClearRects() const {
  std::vector<Rect> out;
  if (!m_FishTrackItemParent) return out;
  glm::mat4 toOverlay = glm::inverse(m_FishTrackItemParent->WorldMatrix());
  for (const Ref<Node>& root : m_KeepClear) {
    if (!root || !root->ActiveInHierarchy()) continue;
    ForEachShownChild(*root, toOverlay * root->WorldMatrix(), root->LocalRect(),
                      [&](const Node& part, const glm::mat4& pm, const Rect& r) {
                        std::optional<Rect> drawn;
                        AddDrawn(part, pm, r, drawn);
                        if (drawn) out.push_back(*drawn);
                      });
  }
  return out;
}

std::optional<Rect> FishTrackUI::Footprint(const FishTrackItem& bubble) const {
  const Node& node = bubble.GetNode();
  if (!node.ActiveSelf() || !bubble.m_Content) return std::nullopt;
  // The content as it stands once shown: its scale taken out (it grows
  // about the bubble's point).
  const Node& content = *bubble.m_Content;
  glm::mat4 m = node.LocalMatrix() * content.LocalMatrix();
  for (int axis = 0; axis < 3; ++axis) {
    float s = content.localScale[axis];
    if (std::abs(s) > 1e-4f) {
      m[axis] /= s;
    } else {
      m[axis] = node.LocalMatrix()[axis];
    }
  }
  std::optional<Rect> drawn;
  ForEachShownChild(
      content, m, content.LocalRect(),
      [&](const Node& part, const glm::mat4& pm, const Rect& r) { AddDrawn(part, pm, r, drawn); });
  return drawn;
}

void FishTrackUI::LayOutBubbles() {
  std::vector<Rect> taken = KeepClearRects();
  for (Rect& r : taken) r = Grown(r, kMargin);
  // The turtle's offer keeps the place its own rule gives it; the fish's
  // bubbles keep off it too.
  if (const TurtleTrackItem* offer = m_TurtleTrackItem.TryGet();
      offer && offer->GetNode().ActiveInHierarchy()) {
    const Node& node = offer->GetNode();
    std::optional<Rect> drawn;
    AddDrawn(node, node.LocalMatrix(), node.LocalRect(), drawn);
    if (drawn) taken.push_back(Grown(*drawn, kGap));
  }
  glm::vec2 half = ui::CanvasSize() / 2.f;
  Rect screen{-half + kMargin, half - kMargin};
  for (FishTrackData& d : m_FishTrackDataDict) {
    if (!d.m_TrackItem || !d.m_FishEntity) continue;
    Node& node = d.m_TrackItem->GetNode();
    SetFishPos(*d.m_FishEntity, node);
    std::optional<Rect> foot = Footprint(*d.m_TrackItem);
    if (!foot) {
      d.m_Shift = glm::vec2(0.f);
      continue;
    }
    // Tried: where it was wanted, where it stood, and a grid around them.
    glm::vec2 size = foot->Size();
    glm::vec2 step{std::max(size.x * kStepShareX, 1.f), std::max(size.y * kStepShareY, 1.f)};
    auto cost = [&](glm::vec2 shift) {
      glm::vec2 weighted{shift.x, shift.y * kUpDownCost};
      return glm::length(weighted) + kHopCost * glm::distance(shift, d.m_Shift);
    };
    glm::vec2 best{0.f};
    float bestCost = 1e30f, bestCover = 1e30f;
    auto consider = [&](glm::vec2 shift) {
      Rect at = Moved(*foot, shift);
      float cover = 0.f;
      // Off the screen counts as covered.
      Rect inside{glm::max(at.min, screen.min), glm::min(at.max, screen.max)};
      cover += at.Size().x * at.Size().y - OverlapArea(at, inside);
      for (const Rect& r : taken)
        if (Overlap(at, r)) cover += OverlapArea(at, r);
      float c = cost(shift);
      if (cover < bestCover || (cover == bestCover && c < bestCost))
        best = shift, bestCost = c, bestCover = cover;
    };
    consider(glm::vec2(0.f));
    if (bestCover > 0.f) {
      consider(d.m_Shift);
      for (int j = -kStepsDown; j <= kStepsUp; ++j)
        for (int i = -kStepsX; i <= kStepsX; ++i) consider({i * step.x, j * step.y});
    }
    d.m_Shift = best;
    node.localPosition += glm::vec3(best, 0.f);
    taken.push_back(Grown(Moved(*foot, best), kGap));
  }
}
