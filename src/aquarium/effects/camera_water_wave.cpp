/*
 * Fills the tank's water field once per Render call, either with the moving wave or with a
 * constant still field. The clock advances only while the wave is drawn, so a pause resumes at the
 * same phase.
 */
#include "aquarium/effects/camera_water_wave.h"

#include "aquarium/effects/water_shaders.h"
#include "platform/ports.h"

void CameraWaterWave::OnEnable() {
  SCShader = water_shaders::Wave();
  if (platform::Ports::Get().device->GraphicsMemoryMb() < kMinVideoMemoryMb) SetEnabled(false);
}

void CameraWaterWave::OnDisable() { SCMaterial = 0; }

gfx::PassShaderId CameraWaterWave::material() {
  if (!SCMaterial) SCMaterial = SCShader;
  return SCMaterial;
}

void CameraWaterWave::Step(float dt) {
  // Past the limit the clock restarts at 0 and drops the excess: 99.99 + 0.02 gives 0, not 0.01.
  float sum = TimeX + dt;
  TimeX = sum > kTimeWrap ? 0.f : sum;
}

gfx::PassInputs CameraWaterWave::Inputs(glm::ivec2 source) const {
  return {.params = Inputs(), .params3 = glm::vec4(glm::vec2(source), 0.f, 0.f), .time = TimeX};
}

void CameraWaterWave::Render(gfx::FrameContext& frame, gfx::TargetId field, float dt, glm::ivec2 source) {
  if (!Sways()) {
    frame.Clear(field, water_shaders::kStillField);
    return;
  }
  Step(dt);
  frame.FullScreen(material(), 0, field, Inputs(source));
}
