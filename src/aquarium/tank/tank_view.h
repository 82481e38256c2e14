#pragma once
// Draws the tank under the home screen's UI each frame: the tank camera's
// picture, the background with the fish and the turtle over it, through the
// swell, the drifting light and the ripples, so the fish bend with the
// water. Sits on the tank's root node. The background is drawn once at the
// screen's size and kept; each frame copies it into the camera's picture,
// draws the fish there and composes that onto the screen through the water.
// Still water is one grid pass, its swell and light worked out at the grid's
// points; while ripples run, the water is worked out in a small field
// texture, a sixth of the screen per side, and the picture is drawn through
// it.
#include <string>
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
  // The water field's size as a share of the screen's, per side.
  static constexpr int kFieldDivisor = 6;
  // The still water's grid cell in screen pixels. The swell and the light
  // change faster across the screen than down it; at this size the grid
  // follows them within a fifth of a pixel. A software GL pays for every
  // cell's edges, so the cells are no smaller.
  static constexpr glm::ivec2 kStillCellPx{20, 40};

  Ref<MainBg> m_Bg;
  Ref<CameraWaterWave> m_Wave;
  Ref<CameraWaterWaveProcess> m_Ripples;
  Ref<TessellatedWater> m_Water;
  TankCamera m_Camera;

  void OnEnable() override;
  void OnDisable() override;
  // The kept background, the camera's picture, the water field, the fish
  // pages' coverage and the pages of the backdrop and the fish go with the
  // tank.
  void OnDestroy() override;
  void Draw(gfx::FrameContext& frame);

 private:
  void DrawBackground(gfx::DrawList& list, glm::vec2 canvas);
  void NotePage(gfx::TextureId page);
  gfx::TargetId Picture(gfx::TargetId& target, glm::ivec2 size);
  gfx::TargetId Field(glm::ivec2 screenPx);
  bool WaterOn() const;
  // The background at the screen's size, redrawn only when the picture,
  // its tint or the screen changes.
  gfx::TargetId StillPicture(gfx::FrameContext& frame, glm::vec2 canvas);
  // The camera's picture of this frame: the kept background with the fish
  // and the turtle drawn over it.
  gfx::TextureId CameraPicture(gfx::FrameContext& frame, glm::vec2 canvas, const gfx::Camera& camera);
  // Draws the frame's water field; gives the texture to draw the picture through.
  gfx::TextureId DrawField(gfx::FrameContext& frame, float dt);
  // The water without ripples, straight onto the screen.
  void DrawStillWater(gfx::FrameContext& frame, gfx::TextureId picture, float dt);
  bool Rippling() const;
  gfx::TargetId m_Target = 0;
  gfx::TargetId m_CameraPicture = 0;
  gfx::TargetId m_Field = 0;
  std::string m_PictureKey;
  glm::vec4 m_PictureColor{-1.f};
  glm::ivec2 m_PictureSize{0};
  double m_LastTime = -1.0;
  std::vector<gfx::MeshDraw> m_Draws;
  std::vector<gfx::TextureId> m_Pages;  // the backdrop's and the fish's, as drawn
};
