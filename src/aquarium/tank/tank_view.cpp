#include "aquarium/tank/tank_view.h"

#include <algorithm>
#include <utility>

#include "aquarium/effects/camera_water_wave.h"
#include "aquarium/effects/camera_water_wave_process.h"
#include "aquarium/effects/tessellated_water.h"
#include "aquarium/effects/water_shaders.h"
#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/main_bg.h"
#include "aquarium/tank/water_splash.h"
#include "engine/core/clock.h"
#include "engine/gfx/texture_store.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_frame.h"

namespace {
const void* const kPassKey = &kPassKey;
// Offsets near 0.5 and faint light need no more than half floats.
constexpr gfx::TargetFormat kFieldFormat = gfx::TargetFormat::Float16;
}  // namespace

void TankView::OnEnable() {
  ui::InstallFrameSource();
  ui::WorldPasses().Add(
      *this, [this](gfx::FrameContext& frame) { Draw(frame); }, kPassKey);
}

void TankView::OnDisable() { ui::WorldPasses().Remove(*this, kPassKey); }

void TankView::OnDestroy() {
  gfx::Renderer::Get().ReleaseTarget(std::exchange(m_Target, 0));
  gfx::Renderer::Get().ReleaseTarget(std::exchange(m_CameraPicture, 0));
  gfx::Renderer::Get().ReleaseTarget(std::exchange(m_Field, 0));
  // No other screen draws from the backdrop's page or the fish's: a level
  // would keep them, past its own, till the page budget let them go.
  for (gfx::TextureId page : std::exchange(m_Pages, {})) gfx::Renderer::Get().LetGoOfPage(page);
  // The fish's shapes, read from their pages' coverage, are built once and
  // kept; a kind first seen on a later visit reads its page again.
  gfx::TextureStore::Get().DropCoverages();
}

void TankView::NotePage(gfx::TextureId page) {
  if (page && std::find(m_Pages.begin(), m_Pages.end(), page) == m_Pages.end()) m_Pages.push_back(page);
}

void TankView::DrawBackground(gfx::DrawList& list, glm::vec2 canvas) {
  if (!m_Bg) return;
  const gfx::Sprite* s = gfx::FindSprite(m_Bg->SpriteKey());
  if (!s) return;
  NotePage(s->texture);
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

gfx::TargetId TankView::Field(glm::ivec2 screenPx) {
  glm::ivec2 size = glm::max(screenPx / kFieldDivisor, glm::ivec2(1));
  if (!m_Field) m_Field = gfx::Renderer::Get().CreateTarget(size, kFieldFormat);
  gfx::Renderer::Get().ResizeTarget(m_Field, size);
  return m_Field;
}

bool TankView::WaterOn() const {
  return (m_Wave && m_Wave->IsActiveAndEnabled()) || (m_Ripples && m_Ripples->IsActiveAndEnabled()) ||
         (m_Water && m_Water->IsActiveAndEnabled());
}

bool TankView::Rippling() const {
  return m_Ripples && m_Ripples->IsActiveAndEnabled() && m_Ripples->Rippling();
}

gfx::TextureId TankView::DrawField(gfx::FrameContext& frame, float dt) {
  gfx::TargetId field = Field(frame.ScreenPx());
  if (m_Wave)
    m_Wave->Render(frame, field, dt, frame.ScreenPx());
  else
    frame.Clear(field, water_shaders::kStillField);
  if (m_Water) m_Water->Render(frame, field);
  gfx::TextureId texture = gfx::Renderer::Get().TargetTexture(field);
  if (!Rippling()) return texture;
  return m_Ripples->Render(frame, texture);
}

void TankView::DrawStillWater(gfx::FrameContext& frame, gfx::TextureId picture, float dt) {
  bool swell = m_Wave && m_Wave->Sways();
  gfx::PassInputs inputs{.params = glm::vec4(0.f)};
  if (swell) m_Wave->Step(dt), inputs = m_Wave->Inputs(frame.ScreenPx());
  bool drift = m_Water && m_Water->LightInputs(inputs.params2);
  glm::ivec2 cells = (frame.ScreenPx() + kStillCellPx - 1) / kStillCellPx;
  // The swell runs on its own time; light drifting alone moves with the game's.
  if (!swell) inputs.time = drift ? Clock::Get().GameTime() : 0.0;
  frame.Grid(water_shaders::StillWater(swell, drift), cells, picture, 0, inputs);
}

gfx::TargetId TankView::StillPicture(gfx::FrameContext& frame, glm::vec2 canvas) {
  glm::ivec2 size = frame.ScreenPx();
  std::string key = m_Bg ? m_Bg->SpriteKey() : std::string();
  glm::vec4 color = m_Bg ? m_Bg->Color() : glm::vec4(1.f);
  bool fresh = m_Target && key == m_PictureKey && color == m_PictureColor && size == m_PictureSize;
  gfx::TargetId picture = Picture(m_Target, size);
  if (fresh) return picture;
  // The background is drawn once at the screen's size and kept: each frame
  // then reads it texel for texel instead of shrinking the tall picture.
  frame.Clear(picture, glm::vec4(0.f, 0.f, 0.f, 1.f));
  DrawBackground(frame.Canvas(picture), canvas);
  // A frame built while drawing is off never reaches GL: draw again next time.
  if (gfx::Renderer::Get().DrawingOn())
    m_PictureKey = std::move(key), m_PictureColor = color, m_PictureSize = size;
  return picture;
}

gfx::TextureId TankView::CameraPicture(gfx::FrameContext& frame, glm::vec2 canvas,
                                       const gfx::Camera& camera) {
  gfx::TargetId still = StillPicture(frame, canvas);
  gfx::TargetId picture = Picture(m_CameraPicture, frame.ScreenPx());
  // Pixel for pixel: a software GL copies the memory rather than shading
  // the picture again.
  frame.Copy(still, picture);
  frame.Meshes(camera, m_Draws, picture);
  return gfx::Renderer::Get().TargetTexture(picture);
}

void TankView::Draw(gfx::FrameContext& frame) {
  if (!GetNode().ActiveInHierarchy()) return;
  glm::vec2 canvas = frame.CanvasSize();
  gfx::Camera camera = m_Camera.Gfx(canvas.y / canvas.x);
  m_Draws.clear();
  for (FishModel* m : GetNode().GetAllInChildren<FishModel>()) m->Collect(m_Draws);
  for (const gfx::MeshDraw& d : m_Draws) NotePage(d.texture);
  for (WaterSplash* s : GetNode().GetAllInChildren<WaterSplash>()) s->Collect(m_Draws);
  if (!WaterOn()) {
    DrawBackground(frame.Canvas(), canvas);
    frame.Meshes(camera, m_Draws);
    return;
  }
  // The water bends the camera's whole picture, fish and turtle included.
  gfx::TextureId picture = CameraPicture(frame, canvas, camera);
  double now = Clock::Get().GameTime();
  float dt = m_LastTime < 0 ? 0.f : static_cast<float>(now - m_LastTime);
  m_LastTime = now;
  if (Rippling())
    frame.FullScreen(water_shaders::Composite(), picture, 0, glm::vec4(1.f), DrawField(frame, dt));
  else
    DrawStillWater(frame, picture, dt);
}
