#include "aquarium/effects/camera_water_wave_process.h"

#include <algorithm>
#include <utility>

#include "aquarium/effects/water_shaders.h"
#include "aquarium/effects/water_wave_process_input.h"
#include "engine/ui/pointer_input.h"

namespace {
constexpr float kSamePoint = 1e-10f;  // squared distance of a finger held still
// The bent field holds offsets near 0.5 and faint light: half floats do.
constexpr gfx::TargetFormat kFieldFormat = gfx::TargetFormat::Float16;
}  // namespace

CameraWaterWaveProcess::RippleTexture CameraWaterWaveProcess::CreateTextureForScreen(int width, int height) {
  RippleTexture texture;
  texture.size = glm::max(glm::ivec2(width, height), glm::ivec2(1));
  // Two 32-bit float channels (height now, height a step ago), a mip chain,
  // mirrored at the edges so a ripple reflects off the glass.
  gfx::TargetOptions options{
      .finest = gfx::TargetFormat::Float32, .channels = 2, .mipmaps = true, .wrap = gfx::TargetWrap::Mirror};
  for (gfx::TargetId& buffer : texture.buffers)
    buffer = gfx::Renderer::Get().CreateTarget(texture.size, options);
  return texture;
}

void CameraWaterWaveProcess::OnCreate() { AdaptTextureAndMaterial(); }

void CameraWaterWaveProcess::AdaptTextureAndMaterial() {
  glm::ivec2 screen = input::ScreenSize();
  _renderTexture = CreateTextureForScreen(screen.x, screen.y);
  if (!WaterWaveShowMat) WaterWaveShowMat = water_shaders::RippleShow();
  if (!WaterWaveMat) WaterWaveMat = water_shaders::RippleStep();
}

void CameraWaterWaveProcess::OnDestroy() {
  gfx::Renderer& r = gfx::Renderer::Get();
  for (gfx::TargetId& buffer : _renderTexture.buffers) r.ReleaseTarget(std::exchange(buffer, 0));
  r.ReleaseTarget(std::exchange(m_Field, 0));
}

void CameraWaterWaveProcess::OnEnable() {
  _pointsQueue.clear();
  _renderUpdateZones = {CreateRenderTextureUpdateZone()};
  _renderTexture.initialised = false;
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
  while (_pointsQueue.size() >= kMaxQueuedPoints) _pointsQueue.pop_front();
  _pointsQueue.push_back(point);
}

CameraWaterWaveProcess::UpdateZone CameraWaterWaveProcess::CreateRenderTextureUpdateZone() const {
  UpdateZone zone;
  zone.center = {WaveCenter.x, WaveCenter.y, 0.f};
  zone.size = {WaveSize.x, WaveSize.y, 0.f};
  return zone;
}

CameraWaterWaveProcess::Step CameraWaterWaveProcess::Advance() {
  m_StepDrawn = false;
  if (_pointsQueue.empty()) {
    m_StepsSinceTouch = std::min(m_StepsSinceTouch + 1, kSettleSteps);
    // Settled: the next touch starts from flat water.
    if (!Rippling()) _renderTexture.initialised = false;
    return m_Step = Step::Update;
  }
  glm::vec2 point = _pointsQueue.front();
  _pointsQueue.pop_front();
  glm::vec2 d = point - _lastPoint;
  // A moving finger leaves the texture as it is for this frame.
  m_Step = glm::dot(d, d) < kSamePoint ? Step::Zone : Step::None;
  if (m_Step == Step::Zone) m_StepsSinceTouch = 0;
  _lastPoint = point;
  return m_Step;
}

void CameraWaterWaveProcess::Simulate(gfx::FrameContext& frame) {
  RippleTexture& texture = _renderTexture;
  if (!texture.initialised) {
    for (gfx::TargetId buffer : texture.buffers) frame.Clear(buffer, glm::vec4(0.f));
    texture.initialised = true;
  }
  // Each step draws into the other buffer once per frame, even when the
  // frame is drawn twice.
  if (m_Step == Step::None || m_StepDrawn || !WaterWaveMat) return;
  m_StepDrawn = true;
  float zone = m_Step == Step::Zone ? 1.f : 0.f;
  glm::vec2 size(texture.size);
  glm::vec4 params{_lastPoint.x, _lastPoint.y, zone, size.y / size.x};
  int next = 1 - texture.current;
  gfx::Renderer& r = gfx::Renderer::Get();
  frame.FullScreen(WaterWaveMat, r.TargetTexture(texture.buffers[texture.current]), texture.buffers[next],
                   params);
  texture.current = next;
}

gfx::TextureId CameraWaterWaveProcess::Render(gfx::FrameContext& frame, gfx::TextureId field) {
  if (!Rippling() || !_renderTexture.buffers[0]) {
    // Flat water: no passes, and a clean start for the next touch.
    _renderTexture.initialised = false;
    return field;
  }
  Simulate(frame);
  gfx::Renderer& r = gfx::Renderer::Get();
  glm::ivec2 size = glm::max(frame.ScreenPx() / kFieldDivisor, glm::ivec2(1));
  if (!m_Field) m_Field = r.CreateTarget(size, kFieldFormat);
  r.ResizeTarget(m_Field, size);
  if (!WaterWaveShowMat) return field;
  frame.FullScreen(WaterWaveShowMat, r.TargetTexture(_renderTexture.buffers[_renderTexture.current]), m_Field,
                   glm::vec4(1.f), field);
  return r.TargetTexture(m_Field);
}
