#pragma once
// The water passes' shaders, made once per process. The picture they bend
// is the tank camera's whole picture, its fish and turtle included. Still
// water is one grid pass: its points work out the swell and the light, and
// each pixel reads the picture once. While ripples run, the soft parts
// (swell, light, ripples) are drawn at a fraction of the screen into a small
// "water field" texture, and one full-size pass draws the picture through it.
// Field texel: r, g = displacement (0.5 + offset * kFieldScale), b = added light.
#include "engine/gfx/renderer.h"

namespace water_shaders {
// How many field units one unit of picture offset takes; keeps the offsets
// inside 0..1 should the field fall back to an 8-bit target.
inline constexpr float kFieldScale = 10.f;
// A field that neither moves nor lights the picture.
inline constexpr glm::vec4 kStillField{0.5f, 0.5f, 0.f, 1.f};

// The swell's field: params = speed, speed x, speed y, intensity; params3 =
// the picture's width and height in pixels (the swell's "_ScreenResolution").
gfx::PassShaderId Wave();
// Steps the ripple simulation: params = click point, zone on, aspect.
gfx::PassShaderId RippleStep();
// The field bent by the ripples: source = simulation, second source = field.
gfx::PassShaderId RippleShow();
// Drifting light, added to the field's light: params = wave offset xy,
// displacement offset xy.
gfx::PassShaderId WaterLight();
// The picture (source) through the field (second source), onto the screen.
gfx::PassShaderId Composite();
// The water without ripples in one grid pass, one read of the picture
// (source) a pixel, with or without the swell (params and params3, the
// Wave()'s) and the drifting light (params2, the WaterLight()'s).
gfx::PassShaderId StillWater(bool swell, bool drift);
}  // namespace water_shaders
