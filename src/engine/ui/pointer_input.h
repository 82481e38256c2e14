#pragma once
// The pointer: one finger (or the mouse) and the back key, as the host
// reports them in screen pixels (origin top-left, y down). Taps are turned
// into canvas points (1080 wide, y up, origin at the centre), raycast
// against the UI (the topmost graphic in draw order wins) and handed to the
// handlers on the hit node or its nearest ancestor that has one.
//   down        on press (tiles act here)
//   up          on release, to what got the down
//   click       on release over what got the down, unless a drag began
//   enter/exit  as the pointer moves over graphics, dragging or not
//   drag        begin/drag/end once the pointer moved past the threshold
#include <glm/glm.hpp>

#include "engine/core/signal.h"

class Node;

namespace input {

// --- the host's calls ---
void Press(glm::vec2 screenPx);
void Move(glm::vec2 screenPx);
void Release();
void Back();
void SetScreenSize(glm::ivec2 px);

// --- polled state ---
bool IsDown();
glm::vec2 ScreenPosition();
glm::vec2 CanvasPosition();
glm::ivec2 ScreenSize();
// The back key (Esc on the desktop).
Signal<>& BackPressed();

// --- conversions between the three spaces ---
glm::vec2 ScreenToCanvas(glm::vec2 screenPx);
glm::vec2 CanvasToScreen(glm::vec2 canvasPos);
glm::vec3 CanvasToWorld(glm::vec2 canvasPos);
glm::vec2 WorldToCanvas(glm::vec3 worldPos);

// Canvas units the pointer moves before a drag begins, until the game sets
// the distance in screen pixels from the screen's size.
constexpr float kDragThreshold = 16.f;
void SetDragThreshold(int screenPx);  // 0 goes back to kDragThreshold
int DragThreshold();                  // the screen pixels set, or 0

}  // namespace input

// What a handler is told. Points are canvas positions.
struct PointerEvent {
  glm::vec2 position{0.f};
  glm::vec2 pressPosition{0.f};
  glm::vec2 delta{0.f};  // since the previous move
  bool dragging = false;
  Node* pressed = nullptr;  // the node that got the down (valid this call)
};

// Handler interfaces, implemented by components on UI nodes.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // On press, before any drag (a scroll view stops its glide).
  virtual void OnInitializeDrag(const PointerEvent& /*e*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent& /*e*/) {}
};
