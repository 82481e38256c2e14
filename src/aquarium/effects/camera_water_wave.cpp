#include "aquarium/effects/camera_water_wave.h"

#include "aquarium/effects/water_shaders.h"

void CameraWaterWave::OnEnable() {
  m_HasShader = true;
  if (videoMemoryMb < kMinVideoMemoryMb) SetEnabled(false);
}

void CameraWaterWave::OnDisable() { m_Material = 0; }

gfx::PassShaderId CameraWaterWave::material() {
  if (!m_Material) m_Material = water_shaders::Wave();
  return m_Material;
}

void CameraWaterWave::Step(float dt) {
  float sum = TimeX + dt;
  TimeX = sum > kTimeWrap ? 0.f : sum;
}

void CameraWaterWave::Render(gfx::FrameContext& frame, gfx::TargetId field, float dt) {
  if (!IsActiveAndEnabled() || !m_HasShader) {
    frame.Clear(field, water_shaders::kStillField);
    return;
  }
  Step(dt);
  // The pass reads time from its own clock; the shader's inputs ride in
  // params: speed, speed x, speed y, intensity, with TimeX in the time slot.
  frame.FullScreen(material(), 0, field, {Speed, Speed_X, Speed_Y, Intensity});
}
