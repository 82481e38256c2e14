#pragma once
// Ripples under the player's finger on the tank camera's picture: a
// simulation texture is stepped once a frame, fed at most one touch point a
// frame, and the picture is drawn through it. The points wait in a queue
// that keeps only the newest few, so a long multi-touch can't grow it.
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

  // Steps the simulation as decided this frame, then draws `source` onto
  // `target` through it.
  void Render(gfx::FrameContext& frame, gfx::TextureId source, gfx::TargetId target);

 private:
  void Simulate(gfx::FrameContext& frame);
  std::deque<glm::vec2> m_PointsQueue;
  UpdateZone m_Zone;
  glm::vec2 m_LastPoint{0.f};
  Step m_Step = Step::None;
  bool m_StepDrawn = true;
  gfx::TargetId m_Buffers[2] = {0, 0};
  int m_Current = 0;
  bool m_Cleared = false;
};
