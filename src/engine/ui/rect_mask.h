#pragma once
// Clips everything below its node to the node's rectangle (as it lies on
// the canvas, axis-aligned): scroll views, windows into a list. Graphics
// wholly outside are neither drawn nor tappable.
#include "engine/ui/ui_component.h"

class RectMask : public UiComponent {
 public:
  UiKind Kind() const override { return UiKind::Mask; }
};
