#pragma once
// Turns the fingers on the screen into points for the tank's ripples, each
// relative to the screen's size (0..1, origin bottom left). A phone reports
// every touch; the desktop build has one, the primary mouse button.
#include <vector>

#include <glm/glm.hpp>

class WaterWaveProcessInput {
 public:
  static bool Touched();
  static std::vector<glm::vec2> GetAllPoints();
  static std::vector<glm::vec2> GetAllPointsMobile();
  static std::vector<glm::vec2> GetAllPointsPC();
};
