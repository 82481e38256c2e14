#include "aquarium/tank/tank_view.h"

#include <algorithm>

#include "aquarium/effects/camera_water_wave.h"
#include "aquarium/effects/camera_water_wave_process.h"
#include "aquarium/effects/tessellated_water.h"
#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/main_bg.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_frame.h"

namespace {
const void* const kPassKey = &kPassKey;
}

void TankView::OnEnable() {
  ui::InstallFrameSource();
  ui::WorldPasses().Add(
      *this, [this](gfx::FrameContext& frame) { Draw(frame); }, kPassKey);
}

void TankView::OnDisable() { ui::WorldPasses().Remove(*this, kPassKey); }

void TankView::DrawBackground(gfx::DrawList& list, glm::vec2 canvas) const {
  if (!m_Bg) return;
  const gfx::Sprite* s = gfx::FindSprite(m_Bg->SpriteKey());
  if (!s) return;
  // Cover the screen, keeping the picture's shape; the middle stays put.
  float k = std::max(canvas.x / s->size.x, canvas.y / s->size.y);
  glm::vec2 h = s->size * k * 0.5f;
  glm::vec4 c = m_Bg->Color();
  gfx::Vertex q[4] = {{{-h.x, -h.y}, s->uvMin, c},
                      {{h.x, -h.y}, {s->uvMax.x, s->uvMin.y}, c},
                      {{h.x, h.y}, s->uvMax, c},
                      {{-h.x, h.y}, {s->uvMin.x, s->uvMax.y}, c}};
  list.Quad(q, s->texture, gfx::Clip{});
}

gfx::TargetId TankView::Picture(gfx::TargetId& target, glm::ivec2 size) {
  // A plain picture needs no float colour, and 8-bit is far cheaper to fill.
  if (!target) target = gfx::Renderer::Get().CreateTarget(size, gfx::TargetFormat::Rgba8);
  gfx::Renderer::Get().ResizeTarget(target, size);
  return target;
}

void TankView::Draw(gfx::FrameContext& frame) {
  if (!GetNode().ActiveInHierarchy()) return;
  glm::vec2 canvas = frame.CanvasSize();
  float aspect = canvas.y / canvas.x;
  bool wave = m_Wave && m_Wave->IsActiveAndEnabled();
  bool ripples = m_Ripples && m_Ripples->IsActiveAndEnabled();
  gfx::TargetId into = wave || ripples ? Picture(m_Target, frame.ScreenPx()) : 0;
  DrawBackground(frame.Canvas(into), canvas);
  m_Draws.clear();
  for (FishModel* m : GetNode().GetAllInChildren<FishModel>()) m->Collect(m_Draws);
  frame.Meshes(m_Camera.Gfx(aspect), m_Draws, into);
  if (m_Water) m_Water->Render(frame, into);
  gfx::Renderer& r = gfx::Renderer::Get();
  if (wave) {
    double now = Clock::Get().GameTime();
    float dt = m_LastTime < 0 ? 0.f : static_cast<float>(now - m_LastTime);
    m_LastTime = now;
    gfx::TargetId out = ripples ? Picture(m_WaveTarget, frame.ScreenPx()) : 0;
    m_Wave->Render(frame, r.TargetTexture(m_Target), out, dt);
    into = out;
  }
  if (ripples) m_Ripples->Render(frame, r.TargetTexture(into ? into : m_Target), 0);
}
