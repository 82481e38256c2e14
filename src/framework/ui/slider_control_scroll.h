#pragma once
// Binds a slider and a scroll view's horizontal position to each other.
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

class SliderControlScroll : public Component {
 public:
  Ref<ScrollRect> scrollContent;
  Ref<Slider> controlSlider;
  void OnStart() override;
};
