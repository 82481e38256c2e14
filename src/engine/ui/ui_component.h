#pragma once
// The common base of the components the frame builder looks for: it finds
// them by a mark every one sets (no cast), and tells them apart by kind.
#include "engine/scene/component.h"

enum class UiKind { Canvas, Group, Mask, Layout, Graphic };

class UiComponent : public Component {
 public:
  UiComponent() { m_Ui = true; }
  virtual UiKind Kind() const = 0;
};
