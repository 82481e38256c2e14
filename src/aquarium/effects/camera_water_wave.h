#pragma once
// A full-screen wave that sways the tank camera's picture. Switches itself
// off on devices with less than 1024 MB of video memory, and leaves the
// picture unmoved when its shader can't be made.
#include "engine/gfx/renderer.h"
#include "engine/scene/component.h"

class CameraWaterWave : public Component {
 public:
  static constexpr int kMinVideoMemoryMb = 1024;
  static constexpr float kTimeWrap = 100.f;
  static constexpr const char* kShaderName = "Custom/WaterWave";

  // The swell's shader, looked up when first enabled, and the pass made
  // from it on first use (none again once disabled).
  gfx::PassShaderId SCShader = 0;
  gfx::PassShaderId SCMaterial = 0;
  float TimeX = 1.f;
  float Speed = 0.2f;
  float Speed_X = 0.2f;
  float Speed_Y = 0.3f;
  float Intensity = 2.4f;

  void OnEnable() override;
  void OnDisable() override;
  // Adds the frame's time, wrapping past kTimeWrap.
  void Step(float dt);
  // Whether the swell moves the picture: on, and its shader made.
  bool Sways() const { return IsActiveAndEnabled() && SCShader; }
  // The swell's inputs: speed, speed x, speed y, intensity.
  glm::vec4 Inputs() const { return {Speed, Speed_X, Speed_Y, Intensity}; }
  // The swell's inputs for a picture `source` pixels in size: speed, speed
  // x, speed y, intensity ("_Value" to "_Value4"), that size as
  // "_ScreenResolution" (width, height, 0, 0), and TimeX as "_TimeX".
  gfx::PassInputs Inputs(glm::ivec2 source) const;
  // Fills the small water field `field` with the swell (or with a still
  // field when off); the tank draws the camera's picture, `source` pixels
  // in size, through it.
  void Render(gfx::FrameContext& frame, gfx::TargetId field, float dt, glm::ivec2 source);
  gfx::PassShaderId material();
};
