#pragma once
// Scrolls the water's wave and displacement offsets with time, so the light
// on the tank drifts. Sits on an object whose EffectMaterial carries
// "WaveSpeed", "DispSpeed" and "_WaveScale"; the tank has the light drawn
// into its small water field.
#include <glm/glm.hpp>

#include "engine/gfx/renderer.h"
#include "engine/scene/component.h"

class TessellatedWater : public Component {
 public:
  static constexpr float kTimeDivisor = 20.f;

  void OnFrame(float dt) override;
  // The offsets at a running time; false when the object has no material.
  bool Offsets(double seconds, glm::vec4& wave, glm::vec4& disp) const;
  // The light's inputs this frame (wave offset xy, displacement offset xy);
  // false when it is off or has no material.
  bool LightInputs(glm::vec4& out) const;
  // Adds the drifting light to the water field `field`.
  void Render(gfx::FrameContext& frame, gfx::TargetId field) const;
};
