#pragma once
// Alpha and tap settings for a whole subtree: its alpha multiplies every
// graphic below; a group that is not interactable disables the buttons
// below; one that does not block taps lets them through its graphics.
#include "engine/ui/ui_component.h"

class CanvasGroup : public UiComponent {
 public:
  UiKind Kind() const override { return UiKind::Group; }
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
};
