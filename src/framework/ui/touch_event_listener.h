#pragma once
// Forwards the pointer and drag events of its node to plain callbacks, for
// touch areas that are not buttons. Get adds it on first use. The engine
// has no selection or navigation events, so onSelect, onUpdateSelect and
// onMove are kept for callers but never raised.
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_input.h"

class TouchEventListener : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public PointerEnterHandler,
                           public DragHandler {
 public:
  using VoidDelegate = std::function<void(Node&)>;
  using VoidDragDelegate = std::function<void(Node&, const PointerEvent&)>;

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
  VoidDragDelegate onDragBengin, onDrag, onDragEnd;
  VoidDelegate onMove;

  static TouchEventListener& Get(Node& node);

  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
};
