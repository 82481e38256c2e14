/*
 * Maps between tank space and the screen with a fixed width and a height that follows the aspect,
 * so all three methods must use the same half height.
 */
#include "aquarium/tank/tank_camera.h"

#include <glm/gtc/matrix_transform.hpp>

gfx::Camera TankCamera::Gfx(float aspect) const {
  gfx::Camera c;
  // An aspect of 2 gives a half height of 11, showing y from -9.5 to 12.5.
  float halfH = kHalfWidth * aspect;
  c.projection = glm::ortho(-kHalfWidth, kHalfWidth, -halfH, halfH, 1.f, 200.f);
  // Looking along +z from the front; the mirror keeps +x on the right.
  glm::mat4 look = glm::lookAt(glm::vec3(0, kCentreY, kEyeZ), glm::vec3(0, kCentreY, 0), glm::vec3(0, 1, 0));
  c.view = glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1)) * look;
  return c;
}

glm::vec2 TankCamera::ToViewport(glm::vec3 world, float aspect) const {
  float halfH = kHalfWidth * aspect;
  return {(world.x + kHalfWidth) / (2 * kHalfWidth), (world.y - kCentreY + halfH) / (2 * halfH)};
}

glm::vec3 TankCamera::RayOrigin(glm::vec2 viewport, float aspect) const {
  float halfH = kHalfWidth * aspect;
  return {viewport.x * 2 * kHalfWidth - kHalfWidth, viewport.y * 2 * halfH - halfH + kCentreY, kEyeZ};
}
