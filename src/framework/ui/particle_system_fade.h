#pragma once
// Fades every UI graphic under its node to a target opacity over a time.
#include "engine/scene/component.h"

class ParticleSystemFade : public Component {
 public:
  void FadeOut(float endValue, float time);
};
