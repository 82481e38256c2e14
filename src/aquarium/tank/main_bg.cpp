/*
 * Keeps the sprite key and colour of a background picture in step with the current scene id. One
 * event looks up the key again, the other starts a timed fade to white that OnFrame carries on.
 * Both results are kept in members, so they can be read even when no UI image is attached.
 */
#include "aquarium/tank/main_bg.h"

#include <algorithm>

#include "engine/gfx/sprite.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/assets_manager.h"

namespace {
constexpr float kFadeSeconds = 0.3f;
// Background ids to pictures, in the table's order.
constexpr const char* kPictures[] = {"lagoon",     "sunset_reef",  "kelp_forest",
                                     "night_deep", "coral_garden", "pearl_cove"};
}  // namespace

std::string MainBg::SpriteOf(int bgId) {
  if (bgId < 0 || bgId >= static_cast<int>(std::size(kPictures))) return {};
  return std::string("bg/") + kPictures[bgId];
}

void MainBg::OnCreate() {
  EventManager::Instance().RegisterEvent(events::ChangeSceneBg, this, this,
                                         [this](const EventInfo&) { UpdateBg(); });
  UpdateBg();
  // The address of m_Fade serves as a second key, and OnDestroy must pass the same one to remove
  // this handler.
  EventManager::Instance().RegisterEvent(events::ChangeBgColor, this, &m_Fade,
                                         [this](const EventInfo&) { ChangeBgColor(); });
}

void MainBg::OnDestroy() {
  if (!EventManager::CheckInstance()) return;
  EventManager::Instance().RemoveEvent(events::ChangeSceneBg, this, this);
  EventManager::Instance().RemoveEvent(events::ChangeBgColor, this, &m_Fade);
}

void MainBg::UpdateBg() {
  std::string key = SpriteOf(StatusManager::CurSceneId());
  // An id outside the table, or a picture without a loaded sprite, falls back to background 0.
  if (key.empty() || !gfx::HasSprite(key)) key = SpriteOf(0);
  m_Key = key;
  if (m_BgImage) m_BgImage->SetSprite(m_Key);
}

void MainBg::ChangeBgColor() {
  // Starting from the colour on show lets a fade begun midway through another continue without a
  // jump.
  m_FadeFrom = m_BgImage ? m_BgImage->Color() : m_Color;
  m_Fade = 0.f;
}

void MainBg::OnFrame(float dt) {
  if (m_Fade < 0) return;
  m_Fade += dt;
  float t = std::min(m_Fade / kFadeSeconds, 1.f);
  // Mixing from the saved start keeps the fade linear: 0.15 s in, t is 0.5.
  m_Color = glm::mix(m_FadeFrom, glm::vec4(1.f), t);
  if (m_BgImage) m_BgImage->SetColor(m_Color);
  if (t >= 1.f) m_Fade = -1.f;
}
