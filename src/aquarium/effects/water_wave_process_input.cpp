#include "aquarium/effects/water_wave_process_input.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"

namespace {
// The canvas point of the pointer as a share of the screen, y up.
glm::vec2 ScreenShare() { return input::CanvasPosition() / ui::CanvasSize() + 0.5f; }
}  // namespace

// This build runs where the mouse stands for the finger.
bool WaterWaveProcessInput::Touched() { return input::IsDown(); }

std::vector<glm::vec2> WaterWaveProcessInput::GetAllPoints() { return GetAllPointsPC(); }

std::vector<glm::vec2> WaterWaveProcessInput::GetAllPointsMobile() {
  // One pointer is all the input layer reports, so a phone gives one touch.
  return GetAllPointsPC();
}

std::vector<glm::vec2> WaterWaveProcessInput::GetAllPointsPC() {
  if (!input::IsDown()) return {};
  return {ScreenShare()};
}
