/*
 * Once both references are set, each control's change event writes its value into the other, while
 * the vertical scroll position is kept.
 */
#include "framework/ui/slider_control_scroll.h"

void SliderControlScroll::OnStart() {
  if (!scrollContent || !controlSlider) return;
  scrollContent->onValueChanged.Add(*this, [this](glm::vec2 p) {
    if (controlSlider) controlSlider->SetValue(p.x);
  });
  controlSlider->onValueChanged.Add(*this, [this](float v) {
    if (scrollContent) scrollContent->SetNormalizedPosition({v, scrollContent->NormalizedPosition().y});
  });
}
