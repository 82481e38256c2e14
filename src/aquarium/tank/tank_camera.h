#pragma once
// The tank's fixed orthographic camera: it looks along +z at x = 0, world
// +x to the right, and shows x -5.5 to 5.5 whatever the screen's height.
// Converts tank points to the viewport and screen taps to rays.
#include <glm/glm.hpp>

#include "engine/gfx/renderer.h"

struct TankCamera {
  static constexpr float kHalfWidth = 5.5f;
  static constexpr float kCentreY = 1.5f;
  static constexpr float kEyeZ = -60.f;

  // aspect: screen height / width.
  gfx::Camera Gfx(float aspect) const;
  // Viewport point (0..1, y up) of a tank point.
  glm::vec2 ToViewport(glm::vec3 world, float aspect) const;
  // The tank point on the ray through a viewport point, at z = eye.
  glm::vec3 RayOrigin(glm::vec2 viewport, float aspect) const;
  static glm::vec3 RayDirection() { return {0, 0, 1}; }
};
