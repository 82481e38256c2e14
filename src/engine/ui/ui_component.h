#pragma once
// The common base of the components the frame builder looks for, so that
// it tells them apart with one cast per component rather than one per kind.
#include "engine/scene/component.h"

enum class UiKind { Canvas, Group, Mask, Layout, Graphic };

class UiComponent : public Component {
 public:
  virtual UiKind Kind() const = 0;
};
