#pragma once
// The water passes' fragment shaders, made once per process.
#include "engine/gfx/renderer.h"

namespace water_shaders {
// Sways the picture: params = speed, speed x, speed y, intensity.
gfx::PassShaderId Wave();
}  // namespace water_shaders
