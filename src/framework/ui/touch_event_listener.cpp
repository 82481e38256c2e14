/*
 * Each pointer or drag event is passed to its matching callback with the node as argument; drag
 * callbacks also get the event. Unset callbacks are skipped, since calling an empty std::function
 * throws.
 */
#include "framework/ui/touch_event_listener.h"

#include "engine/scene/node.h"

// Callers on one node share one listener, so setting a callback replaces the one stored before.
TouchEventListener& TouchEventListener::Get(Node& node) { return node.GetOrAdd<TouchEventListener>(); }

void TouchEventListener::OnPointerClick(const PointerEvent&) {
  if (onClick) onClick(GetNode());
}
void TouchEventListener::OnPointerDown(const PointerEvent&) {
  if (onDown) onDown(GetNode());
}
void TouchEventListener::OnPointerEnter(const PointerEvent&) {
  if (onEnter) onEnter(GetNode());
}
void TouchEventListener::OnPointerExit(const PointerEvent&) {
  if (onExit) onExit(GetNode());
}
void TouchEventListener::OnPointerUp(const PointerEvent&) {
  if (onUp) onUp(GetNode());
}
void TouchEventListener::OnBeginDrag(const PointerEvent& e) {
  if (onDragBengin) onDragBengin(GetNode(), e);
}
void TouchEventListener::OnDrag(const PointerEvent& e) {
  if (onDrag) onDrag(GetNode(), e);
}
void TouchEventListener::OnEndDrag(const PointerEvent& e) {
  if (onDragEnd) onDragEnd(GetNode(), e);
}
