#pragma once
// Ripples under the player's finger on the tank camera's picture: a
// simulation texture as large as the screen, two float channels in two
// buffers with a mip chain, is stepped once a frame and fed at most one
// touch point a frame, and the picture is drawn through it. The points wait
// in a queue that keeps only the newest few, so a long multi-touch can't
// grow it. Once the last ripple has died away the flat water needs no
// passes at all, and it rests until the next touch.
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/renderer.h"
#include "engine/scene/component.h"

class CameraWaterWaveProcess : public Component {
 public:
  // What the simulation does this frame.
  enum class Step { None, Update, Zone };
  struct UpdateZone {
    glm::vec3 center{0.5f, 0.5f, 0.f};
    glm::vec3 size{1.f, 1.f, 0.f};
    float rotation = 0.f;
    int passIndex = 1;
    bool swapBuffers = true;
  };
  // The simulation: two buffers that the steps draw into in turn.
  struct RippleTexture {
    gfx::TargetId buffers[2] = {0, 0};
    int current = 0;
    glm::ivec2 size{0};
    bool initialised = false;  // cleared to black on first use
  };
  static constexpr size_t kMaxQueuedPoints = 16;
  // Steps after the last touch until the surface is flat to the eye: each
  // step keeps 0.975 of the height, and 0.975^300 is under a thousandth.
  static constexpr int kSettleSteps = 300;
  // The bent water field that the picture is drawn through, as a share of
  // the screen per side.
  static constexpr int kFieldDivisor = 2;

  glm::vec2 WaveCenter{0.5f, 0.5f};
  glm::vec2 WaveSize{1.f, 1.f};
  // Steps the simulation ("Update" pass, and the zone pass with its click
  // point), and bends the water field by it.
  gfx::PassShaderId WaterWaveMat = 0;
  gfx::PassShaderId WaterWaveShowMat = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame(float dt) override;
  // The simulation's buffers and the bent field go with the tank.
  void OnDestroy() override;

  static RippleTexture CreateTextureForScreen(int width, int height);
  void AdaptTextureAndMaterial();
  // Appends the input's points; true when there were any.
  bool CreateClickPoints();
  void QueuePoint(glm::vec2 point);
  UpdateZone CreateRenderTextureUpdateZone() const;
  // The frame's step, taking at most one point from the queue.
  Step Advance();
  Step LastStep() const { return m_Step; }
  glm::vec2 ClickPoint() const { return _lastPoint; }
  size_t QueuedPoints() const { return _pointsQueue.size(); }
  const RippleTexture& Texture() const { return _renderTexture; }
  // True while a ripple may still show; false before the first touch.
  bool Rippling() const { return m_StepsSinceTouch < kSettleSteps; }

  // Steps the simulation as decided this frame and gives the water field
  // bent by it, or `field` itself while the water is still.
  gfx::TextureId Render(gfx::FrameContext& frame, gfx::TextureId field);

 private:
  void Simulate(gfx::FrameContext& frame);
  RippleTexture _renderTexture;
  std::vector<UpdateZone> _renderUpdateZones;
  std::deque<glm::vec2> _pointsQueue;
  glm::vec2 _lastPoint{0.f};
  Step m_Step = Step::None;
  bool m_StepDrawn = true;
  gfx::TargetId m_Field = 0;
  int m_StepsSinceTouch = kSettleSteps;
};
