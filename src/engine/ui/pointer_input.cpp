// The pointer's state machine: press, move, release over the UI's last
// frame of graphics, and the handlers that hear about it.
#include "engine/ui/pointer_input.h"

#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/ui_frame.h"

namespace input {
namespace {

// The one pointer's state, shared by every function here. Nodes are held by Ref because handlers
// run between press and release and may destroy them.
struct State {
  glm::ivec2 screen{1080, 1920};
  bool down = false;
  glm::vec2 screenPx{0.f};
  glm::vec2 canvas{0.f};
  glm::vec2 pressCanvas{0.f};
  glm::vec2 pressScreenPx{0.f};
  int dragThresholdPx = 0;
  bool dragging = false;
  Ref<Node> pressed;  // got the down; gets the up
  Ref<Node> dragged;  // gets the drag
  std::vector<Ref<Node>> hovered;
  Signal<> back;
};

State& S() {
  static State s;
  return s;
}

// The cast goes sideways, from the component to a handler interface that its class also inherits.
// Disabled components don't count, so the search in FindHandler goes on to the parent.
template <class H>
H* HandlerOn(const Node& n) {
  for (const auto& c : n.Components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsAlive() && c->IsActiveAndEnabled()) return h;
  return nullptr;
}

// The hit node or its nearest ancestor with a handler of this kind.
template <class H>
Node* FindHandler(Node* n) {
  for (; n; n = n->Parent())
    if (HandlerOn<H>(*n)) return n;
  return nullptr;
}

// Calls every handler of the kind on the node, each guarded.
template <class H, class F>
void Send(Node* n, const char* where, F&& call) {
  if (!n || !n->IsAlive()) return;
  // Targets are gathered before any is called, since a handler may add or remove components on
  // this node. Each is checked again just before its turn, as an earlier handler may have disabled
  // or destroyed it.
  std::vector<Ref<Component>> targets;
  for (const auto& c : n->Components())
    if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
  for (const Ref<Component>& c : targets)
    if (c && c->IsActiveAndEnabled()) logging::Guard(where, [&] { call(*dynamic_cast<H*>(c.Get())); });
}

// Built anew for each handler from the current state, so a handler sees what an earlier one
// changed.
PointerEvent Event(glm::vec2 delta = {}) {
  State& s = S();
  PointerEvent e;
  e.position = s.canvas;
  e.pressPosition = s.pressCanvas;
  e.delta = delta;
  e.dragging = s.dragging;
  e.pressed = s.pressed.TryGet();
  return e;
}

// Null when no graphic is hit; the walks up the parents then end at once and find no handler.
Node* HitAt(glm::vec2 canvas) {
  ui::Frame& frame = ui::Frame::Get();
  frame.Collect();
  const ui::FrameItem* item = frame.Raycast(canvas);
  return item ? &item->graphic->GetNode() : nullptr;
}

bool Contains(const std::vector<Node*>& v, const Node* n) {
  return std::find(v.begin(), v.end(), n) != v.end();
}

// Enter and exit follow the hit node and its ancestors.
void UpdateHover(Node* hit) {
  // Exits are sent before enters, and a node in both sets hears nothing. Moving from one button to
  // its sibling exits the first and enters the second, while a shared parent stays entered.
  State& s = S();
  std::vector<Node*> now;
  for (Node* n = hit; n; n = n->Parent())
    if (HandlerOn<PointerEnterHandler>(*n)) now.push_back(n);
  std::vector<Ref<Node>> before = s.hovered;
  // The new set is stored before any handler runs, so a nested hover update compares with it and
  // not with the old one.
  s.hovered.clear();
  for (Node* n : now) s.hovered.emplace_back(n);
  for (const Ref<Node>& n : before)
    if (n && !Contains(now, n.Get()))
      Send<PointerEnterHandler>(n.Get(), "OnPointerExit",
                                [&](PointerEnterHandler& h) { h.OnPointerExit(Event()); });
  for (Node* n : now) {
    bool was = std::any_of(before.begin(), before.end(), [&](const Ref<Node>& b) { return b.TryGet() == n; });
    if (!was)
      Send<PointerEnterHandler>(n, "OnPointerEnter",
                                [&](PointerEnterHandler& h) { h.OnPointerEnter(Event()); });
  }
}

}  // namespace

// At least one pixel each way, because the conversions divide by the width.
void SetScreenSize(glm::ivec2 px) { S().screen = glm::max(px, glm::ivec2(1)); }
void SetDragThreshold(int screenPx) { S().dragThresholdPx = std::max(0, screenPx); }
int DragThreshold() { return S().dragThresholdPx; }
glm::ivec2 ScreenSize() { return S().screen; }
bool IsDown() { return S().down; }
glm::vec2 ScreenPosition() { return S().screenPx; }
glm::vec2 CanvasPosition() { return S().canvas; }
Signal<>& BackPressed() { return S().back; }

// The screen's width always spans the canvas width, and the height follows at the same scale. On a
// 540 by 960 screen the scale is 2, so the top-right pixel corner (540, 0) becomes (540, 960).
glm::vec2 ScreenToCanvas(glm::vec2 screenPx) {
  glm::vec2 screen = glm::vec2(S().screen);
  float scale = ui::kCanvasWidth / screen.x;
  return {(screenPx.x - screen.x * 0.5f) * scale, (screen.y * 0.5f - screenPx.y) * scale};
}

glm::vec2 CanvasToScreen(glm::vec2 canvasPos) {
  glm::vec2 screen = glm::vec2(S().screen);
  float scale = screen.x / ui::kCanvasWidth;
  return {canvasPos.x * scale + screen.x * 0.5f, screen.y * 0.5f - canvasPos.y * scale};
}

// Canvas points lie in the world plane z = 0. WorldToCanvas drops z, so only points in that plane
// survive the trip there and back.
glm::vec3 CanvasToWorld(glm::vec2 canvasPos) {
  return glm::vec3(canvasPos / ui::kCanvasUnitsPerWorldUnit, 0.f);
}
glm::vec2 WorldToCanvas(glm::vec3 worldPos) { return glm::vec2(worldPos) * ui::kCanvasUnitsPerWorldUnit; }

void Press(glm::vec2 screenPx) {
  State& s = S();
  // A second press without a release first ends the earlier one, so its node still gets its up and
  // its drag still ends.
  if (s.down) Release();
  s.down = true;
  s.dragging = false;
  s.screenPx = screenPx;
  s.pressScreenPx = screenPx;
  s.canvas = s.pressCanvas = ScreenToCanvas(screenPx);
  Node* hit = HitAt(s.canvas);
  // Focus is settled before the down handlers run, so a field being left ends its edit before the
  // new press acts.
  PressedOn(hit);
  UpdateHover(hit);
  // A down handler anywhere up the chain wins over a click handler, even a nearer one. The click
  // handler is the fallback that lets Release find its target.
  Node* pressed = FindHandler<PointerDownHandler>(hit);
  if (!pressed) pressed = FindHandler<PointerClickHandler>(hit);
  s.pressed = Ref<Node>(pressed);
  // Looked up apart from the pressed node, so a button inside a scroll view can take the press
  // while the view takes the drag.
  s.dragged = Ref<Node>(FindHandler<DragHandler>(hit));
  if (s.dragged)
    Send<DragHandler>(s.dragged.Get(), "OnInitializeDrag",
                      [&](DragHandler& h) { h.OnInitializeDrag(Event()); });
  if (s.pressed)
    Send<PointerDownHandler>(s.pressed.Get(), "OnPointerDown",
                             [&](PointerDownHandler& h) { h.OnPointerDown(Event()); });
}

void Move(glm::vec2 screenPx) {
  State& s = S();
  glm::vec2 before = s.canvas;
  s.screenPx = screenPx;
  s.canvas = ScreenToCanvas(screenPx);
  glm::vec2 delta = s.canvas - before;
  UpdateHover(HitAt(s.canvas));
  // Hover has been updated by now, as it follows the pointer whether or not it is down.
  if (!s.down || !s.dragged) return;
  if (!s.dragging) {
    // The threshold is in screen pixels if the game set one, otherwise in canvas units. A move of
    // exactly the threshold already starts the drag.
    const bool within = s.dragThresholdPx > 0 ? glm::length(s.screenPx - s.pressScreenPx) <
                                                    static_cast<float>(s.dragThresholdPx)
                                              : glm::length(s.canvas - s.pressCanvas) < kDragThreshold;
    if (within) return;
    // Set before sending, so that OnBeginDrag sees an event marked as dragging.
    s.dragging = true;
    Send<DragHandler>(s.dragged.Get(), "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(Event()); });
    // The move that crossed the threshold counts from the press.
    delta = s.canvas - s.pressCanvas;
  }
  Send<DragHandler>(s.dragged.Get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(Event(delta)); });
}

void Release() {
  State& s = S();
  if (!s.down) return;
  Node* hit = HitAt(s.canvas);
  Node* pressed = s.pressed.TryGet();
  if (pressed)
    Send<PointerUpHandler>(pressed, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(Event()); });
  // The pressed node is tested again because OnPointerUp may have destroyed it. Once a drag has
  // begun there is no click, even if the pointer returns to where it started.
  if (pressed && !s.dragging && s.pressed && FindHandler<PointerClickHandler>(hit) == pressed)
    Send<PointerClickHandler>(pressed, "OnPointerClick",
                              [&](PointerClickHandler& h) { h.OnPointerClick(Event()); });
  if (s.dragging && s.dragged)
    Send<DragHandler>(s.dragged.Get(), "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(Event()); });
  // Cleared only after the handlers above, which can still see IsDown() and the pressed node in
  // their event.
  s.down = false;
  s.dragging = false;
  s.pressed = nullptr;
  s.dragged = nullptr;
  // A finger that lifts leaves whatever it was over.
  UpdateHover(nullptr);
}

void Back() {
  logging::Guard("back", [] { S().back(); });
}

}  // namespace input
