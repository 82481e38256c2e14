#include "aquarium/effects/camera_water_wave_process.h"

#include "aquarium/effects/water_shaders.h"
#include "aquarium/effects/water_wave_process_input.h"

namespace {
constexpr float kSamePoint = 1e-10f;  // squared distance of a finger held still
}

void CameraWaterWaveProcess::OnEnable() {
  m_PointsQueue.clear();
  m_Zone = CreateRenderTextureUpdateZone();
  m_Cleared = false;
}

void CameraWaterWaveProcess::OnFrame(float) {
  CreateClickPoints();
  Advance();
}

bool CameraWaterWaveProcess::CreateClickPoints() {
  std::vector<glm::vec2> points = WaterWaveProcessInput::GetAllPoints();
  for (glm::vec2 p : points) QueuePoint(p);
  return !points.empty();
}

void CameraWaterWaveProcess::QueuePoint(glm::vec2 point) {
  // The oldest points go first: a ripple long overdue is not worth drawing.
  while (m_PointsQueue.size() >= kMaxQueuedPoints) m_PointsQueue.pop_front();
  m_PointsQueue.push_back(point);
}

CameraWaterWaveProcess::UpdateZone CameraWaterWaveProcess::CreateRenderTextureUpdateZone() const {
  UpdateZone zone;
  zone.center = {WaveCenter.x, WaveCenter.y, 0.f};
  zone.size = {WaveSize.x, WaveSize.y, 0.f};
  return zone;
}

CameraWaterWaveProcess::Step CameraWaterWaveProcess::Advance() {
  m_StepDrawn = false;
  if (m_PointsQueue.empty()) return m_Step = Step::Update;
  glm::vec2 point = m_PointsQueue.front();
  m_PointsQueue.pop_front();
  glm::vec2 d = point - m_LastPoint;
  // A moving finger leaves the texture as it is for this frame.
  m_Step = glm::dot(d, d) < kSamePoint ? Step::Zone : Step::None;
  m_LastPoint = point;
  return m_Step;
}

void CameraWaterWaveProcess::Simulate(gfx::FrameContext& frame) {
  gfx::Renderer& r = gfx::Renderer::Get();
  for (gfx::TargetId& buffer : m_Buffers) {
    if (!buffer) buffer = r.CreateTarget(frame.ScreenPx());
    r.ResizeTarget(buffer, frame.ScreenPx());
  }
  if (!m_Cleared) {
    for (gfx::TargetId buffer : m_Buffers) frame.Clear(buffer, glm::vec4(0.f));
    m_Cleared = true;
  }
  // Each step draws into the other buffer once per frame, even when the
  // frame is drawn twice.
  if (m_Step == Step::None || m_StepDrawn) return;
  m_StepDrawn = true;
  float zone = m_Step == Step::Zone ? 1.f : 0.f;
  glm::vec4 params{m_LastPoint.x, m_LastPoint.y, zone, frame.CanvasSize().y / frame.CanvasSize().x};
  int next = 1 - m_Current;
  frame.FullScreen(water_shaders::RippleStep(), r.TargetTexture(m_Buffers[m_Current]), m_Buffers[next],
                   params);
  m_Current = next;
}

void CameraWaterWaveProcess::Render(gfx::FrameContext& frame, gfx::TextureId source, gfx::TargetId target) {
  Simulate(frame);
  gfx::TextureId wave = gfx::Renderer::Get().TargetTexture(m_Buffers[m_Current]);
  frame.FullScreen(water_shaders::RippleShow(), source, target, glm::vec4(1.f), wave);
}
