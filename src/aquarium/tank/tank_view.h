#pragma once
// Draws the tank under the home screen's UI each frame: the background
// picture, the fish and the turtle under the tank camera, the drifting
// light, then the wave and the ripples onto the screen. Sits on the tank's
// root node.
#include <vector>

#include "aquarium/tank/tank_camera.h"
#include "engine/core/ref.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/component.h"

class MainBg;
class CameraWaterWave;
class CameraWaterWaveProcess;
class TessellatedWater;

class TankView : public Component {
 public:
  Ref<MainBg> m_Bg;
  Ref<CameraWaterWave> m_Wave;
  Ref<CameraWaterWaveProcess> m_Ripples;
  Ref<TessellatedWater> m_Water;
  TankCamera m_Camera;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(gfx::FrameContext& frame);

 private:
  void DrawBackground(gfx::DrawList& list, glm::vec2 canvas) const;
  gfx::TargetId Picture(gfx::TargetId& target, glm::ivec2 size);
  gfx::TargetId m_Target = 0;
  gfx::TargetId m_WaveTarget = 0;
  glm::ivec2 m_TargetSize{0};
  double m_LastTime = -1.0;
  std::vector<gfx::MeshDraw> m_Draws;
};
