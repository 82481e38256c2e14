#pragma once
// The water passes' fragment shaders, made once per process.
#include "engine/gfx/renderer.h"

namespace water_shaders {
// Sways the picture: params = speed, speed x, speed y, intensity.
gfx::PassShaderId Wave();
// Steps the ripple simulation: params = click point, zone on, aspect.
gfx::PassShaderId RippleStep();
// The picture through the ripples (second source: the simulation).
gfx::PassShaderId RippleShow();
// Drifting light: params = wave offset xy, displacement offset xy.
gfx::PassShaderId WaterLight();
}  // namespace water_shaders
