#include "app/drive/text_fit.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"

namespace drive {
namespace {

// Screen pixels that a glyph may run over before it counts: the distance
// field's soft edge and rounding.
constexpr float kSlackPx = 2.f;
// Half seen or less (fading in or out) is not read yet.
constexpr float kReadAlpha = 0.5f;
// A button's picture has soft margins (glow, shadow); its plate is taken
// this share in from each side.
constexpr float kButtonMargin = 0.12f;

struct Box {
  glm::vec2 min{0.f}, max{0.f};  // screen pixels, y down
  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
};

Box ToScreen(const Rect& canvas) {
  glm::vec2 a = input::CanvasToScreen(canvas.min), b = input::CanvasToScreen(canvas.max);
  return {glm::min(a, b), glm::max(a, b)};
}

Box Overlap(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

Rect CanvasRect(const glm::mat4& m, const Rect& local) {
  glm::vec2 lo{INFINITY}, hi{-INFINITY};
  for (glm::vec2 c :
       {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)}) {
    glm::vec2 p = glm::vec2(m * glm::vec4(c, 0.f, 1.f));
    lo = glm::min(lo, p), hi = glm::max(hi, p);
  }
  return {lo, hi};
}

bool Within(const Node* n, const Node& root) {
  for (; n; n = n->Parent())
    if (n == &root) return true;
  return false;
}

// The screen or dialog a node belongs to: the node under the canvas's top.
// What another one draws over a text (a dialog over the home) hides it, by
// design.
const Node* Sheet(const Node& n) {
  const Node* sheet = &n;
  for (const Node* p = n.Parent(); p && p->Parent() && p->Parent()->Parent(); p = p->Parent()) sheet = p;
  return sheet;
}

std::string PathOf(const Node& n) {
  std::string path = n.Name();
  for (const Node* p = n.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

json::Value Pixels(const Box& b) {
  return json::Array{int64_t(std::lround(b.min.x)), int64_t(std::lround(b.min.y)),
                     int64_t(std::lround(b.max.x - b.min.x)), int64_t(std::lround(b.max.y - b.min.y))};
}

struct Drawn {
  const ui::FrameItem* item;
  Text* text;  // or null: a button's picture
  Box ink;     // the glyphs, or the button's plate
  size_t order;
};

float Shown(const ui::FrameItem& item) { return item.alpha * item.graphic->Alpha(); }

}  // namespace

json::Object TextFit() {
  ui::Frame& frame = ui::Frame::Get();
  frame.Collect();
  glm::vec2 screen = glm::vec2(input::ScreenSize());
  std::vector<Drawn> drawn;
  const std::vector<const ui::FrameItem*>& ordered = frame.Ordered();
  for (size_t i = 0; i < ordered.size(); ++i) {
    const ui::FrameItem* item = ordered[i];
    if (!item->draws || Shown(*item) <= kReadAlpha) continue;
    Node& node = item->graphic->GetNode();
    if (auto* text = dynamic_cast<Text*>(item->graphic)) {
      Rect ink = text->InkRect();
      if (ink.min.x > ink.max.x) continue;
      drawn.push_back({item, text, ToScreen(CanvasRect(item->toCanvas, ink)), i});
      continue;
    }
    const Selectable* button = node.Get<Selectable>();
    if (!button || !dynamic_cast<Image*>(item->graphic) || !button->IsActiveAndEnabled()) continue;
    Box plate = ToScreen(item->bounds);
    glm::vec2 in = (plate.max - plate.min) * kButtonMargin;
    drawn.push_back({item, nullptr, {plate.min + in, plate.max - in}, i});
  }
  json::Array faults;
  int64_t texts = 0;
  for (const Drawn& d : drawn) {
    if (!d.text) continue;
    // Whatever a clip (a scrolling list) cuts is meant to be cut.
    Box clip = ToScreen(Rect{d.item->clip.min, d.item->clip.max});
    Box seen = Overlap(Overlap(d.ink, clip), {{0.f, 0.f}, screen});
    if (seen.Empty() || seen.min != d.ink.min || seen.max != d.ink.max) continue;
    ++texts;
    const Node& node = d.item->graphic->GetNode();
    auto fault = [&](std::string what) {
      faults.emplace_back(json::Object{{"path", PathOf(node)},
                                       {"text", d.text->PlainText()},
                                       {"ink", Pixels(d.ink)},
                                       {"fault", std::move(what)}});
    };
    Box box = ToScreen(d.item->bounds);
    glm::vec2 over = glm::max(box.min - d.ink.min, d.ink.max - box.max);
    if (over.x > kSlackPx || over.y > kSlackPx)
      fault("runs past its box " + std::string(json::Value(Pixels(box)).Dump()));
    for (const Drawn& e : drawn) {
      if (e.order <= d.order) continue;
      const Node& other = e.item->graphic->GetNode();
      // A text's own button (its label) and what lies inside its node.
      if (Within(&node, other) || Within(&other, node) || Sheet(node) != Sheet(other)) continue;
      Box both = Overlap(d.ink, e.ink);
      glm::vec2 size = both.max - both.min;
      if (both.Empty() || size.x <= kSlackPx || size.y <= kSlackPx) continue;
      fault("under " + PathOf(other));
    }
  }
  return {{"texts", texts}, {"faults", std::move(faults)}};
}

}  // namespace drive
