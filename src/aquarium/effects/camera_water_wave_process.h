#pragma once
// Ripples under the player's finger on the tank camera's picture: a
// simulation texture is stepped once a frame, fed at most one touch point a
// frame, and the picture is drawn through it. The points wait in a queue
// that keeps only the newest few, so a long multi-touch can't grow it.
// The simulation runs at half the screen's size and rests (no passes at
// all) once the last ripple has died away.
#include <deque>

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
  static constexpr size_t kMaxQueuedPoints = 16;
  // The simulation's size as a share of the screen's, per side.
  static constexpr int kScreenDivisor = 2;
  // Steps after the last touch until the surface is flat to the eye: each
  // step keeps 0.975 of the height, and 0.975^300 is under a thousandth.
  static constexpr int kSettleSteps = 300;

  glm::vec2 WaveCenter{0.5f, 0.5f};
  glm::vec2 WaveSize{1.f, 1.f};

  void OnEnable() override;
  void OnFrame(float dt) override;

  // Appends the input's points; true when there were any.
  bool CreateClickPoints();
  void QueuePoint(glm::vec2 point);
  UpdateZone CreateRenderTextureUpdateZone() const;
  // The frame's step, taking at most one point from the queue.
  Step Advance();
  Step LastStep() const { return m_Step; }
  glm::vec2 ClickPoint() const { return m_LastPoint; }
  size_t QueuedPoints() const { return m_PointsQueue.size(); }
  // True while a ripple may still show; false before the first touch.
  bool Rippling() const { return m_StepsSinceTouch < kSettleSteps; }

  // Steps the simulation as decided this frame and gives the water field
  // bent by it, or `field` itself while the water is still.
  gfx::TextureId Render(gfx::FrameContext& frame, gfx::TextureId field);

 private:
  void Simulate(gfx::FrameContext& frame, glm::ivec2 size);
  static gfx::TargetId Sized(gfx::TargetId& target, glm::ivec2 size);
  std::deque<glm::vec2> m_PointsQueue;
  UpdateZone m_Zone;
  glm::vec2 m_LastPoint{0.f};
  Step m_Step = Step::None;
  bool m_StepDrawn = true;
  gfx::TargetId m_Buffers[2] = {0, 0};
  gfx::TargetId m_Field = 0;
  int m_StepsSinceTouch = kSettleSteps;
  int m_Current = 0;
  bool m_Cleared = false;
};
