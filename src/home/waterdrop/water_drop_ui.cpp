#include "home/waterdrop/water_drop_ui.h"

#include <glm/gtx/compatibility.hpp>

#include "framework/core/event_manager.h"
#include "home/live_effects.h"

namespace {
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kCyan{0.f, 1.f, 1.f, 1.f};
constexpr glm::vec3 kPopWide{1.4f, 1.22f, 1.f};
constexpr glm::vec3 kPopNarrow{0.92f, 1.f, 1.f};
constexpr float kPopSeconds = 0.25f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kWhiteSeconds = 0.35f;
constexpr float kRestSeconds = 0.15f;
constexpr float kBobSeconds = 4.f / 3.f;
constexpr float kBobScale = 1.09f;
constexpr float kBobRise = 13.68f;
constexpr float kGlow = 0.083f;
constexpr float kBurstScale = 1.15f;
constexpr float kBurstSeconds = 0.25f;
constexpr float kBurstPause = 1.2f;
constexpr float kEffectSeconds = 1.f;  // outlives the longest particle
}  // namespace

tween::Sequence WaterDropUI::Replace() {
  // An ending sequence may start the next one (the appearance starts the
  // bob), so end them until none is left.
  while (m_Ani.IsActive()) {
    tween::Sequence old = m_Ani;
    m_Ani = {};
    old.Stop(true);
  }
  m_Ani = tween::NewSequence();
  return m_Ani;
}

void WaterDropUI::SetColorFactor(float factor) {
  m_ColorFactor = factor;
  // The glow tints the picture toward white-hot cyan by the factor.
  if (m_Image) m_Image->SetColor(glm::lerp(kWhite, kCyan, factor));
}

tween::Tween WaterDropUI::DOColorFactor(float target, float seconds) {
  return tween::Counter(*this, m_ColorFactor, target, seconds, [this](float v) { SetColorFactor(v); });
}

void WaterDropUI::Replay(Node* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
}

// Without an effect from its template the marker makes a short-lived one
// beside itself, not on it, so that the burst is not shrunk away with the
// marker. Tiles are kept from level to level: an effect made for good would
// stay with every tile that ever held a drop.
void WaterDropUI::PlayEffect(Node* given, ParticleSystem& (*build)(Node&)) {
  if (given) return Replay(given);
  Node& rect = m_Rect ? *m_Rect : GetNode();
  Node* parent = rect.Parent();
  if (!parent) return;
  Node& fx = build(*parent).GetNode();
  fx.localPosition = rect.localPosition;
  fx.SetActive(true);
  m_Made.emplace_back(fx);
  Invoke(
      kEffectSeconds, [this] { ClearEffects(); }, &m_Made);
}

// A tile taken from the board is put away with its marker, and an effect
// made for it goes with them.
void WaterDropUI::OnDisable() { ClearEffects(); }

void WaterDropUI::ClearEffects() {
  CancelInvoke(&m_Made);
  for (Ref<Node>& fx : m_Made)
    if (fx) fx->Destroy();
  m_Made.clear();
}

void WaterDropUI::InitUI(bool) {
  // A bob left running would outlive the hidden marker.
  m_Ani.Stop();
  m_Ani = {};
  Node& rect = m_Rect ? *m_Rect : GetNode();
  rect.localScale = glm::vec3(0.f);
  (m_Obj ? *m_Obj : GetNode()).SetActive(false);
}

void WaterDropUI::PlayShowAni() {
  tween::Sequence seq = Replace();
  Node& rect = m_Rect ? *m_Rect : GetNode();
  (m_Obj ? *m_Obj : GetNode()).SetActive(true);
  rect.localScale = glm::vec3(0.f, 0.f, 1.f);
  if (m_Image) m_Image->SetColor(kWhite);
  PlayEffect(m_ShowParticle.TryGet(), &LiveEffects::DropGlint);
  seq.Append(tween::Scale(rect, kPopWide, kPopSeconds));
  if (m_Image) seq.Join(tween::Color(*m_Image, kCyan, kPopSeconds));
  seq.Append(tween::Scale(rect, kPopNarrow, kSettleSeconds));
  if (m_Image) seq.Join(tween::Color(*m_Image, kWhite, kWhiteSeconds));
  seq.Append(tween::Scale(rect, 1.f, kRestSeconds));
  seq.OnComplete(*this, [this] {
    m_Ani = {};
    (m_Rect ? *m_Rect : GetNode()).localScale = glm::vec3(1.f);
    PlayLoopAni();
  });
}

void WaterDropUI::PlayLoopAni() {
  tween::Sequence seq = Replace();
  Node& rect = m_Rect ? *m_Rect : GetNode();
  (m_Obj ? *m_Obj : GetNode()).SetActive(true);
  rect.localScale = glm::vec3(1.f);
  rect.SetAnchoredPosition(m_Rest);
  SetColorFactor(0.f);
  seq.Append(tween::Scale(rect, kBobScale, kBobSeconds));
  seq.Join(tween::AnchorMoveY(rect, m_Rest.y + kBobRise, kBobSeconds));
  seq.Join(DOColorFactor(kGlow, kBobSeconds));
  seq.Loops(-1, tween::LoopType::Yoyo);
  seq.OnComplete(*this, [this] { m_Ani = {}; });
}

void WaterDropUI::PlayHideAni() {
  tween::Sequence seq = Replace();
  Node& rect = m_Rect ? *m_Rect : GetNode();
  (m_Obj ? *m_Obj : GetNode()).SetActive(true);
  rect.localScale = glm::vec3(1.f);
  PlayEffect(m_HideParticle.TryGet(), &LiveEffects::DropSplash);
  seq.Append(tween::Scale(rect, kBurstScale, kBurstSeconds));
  seq.Append(tween::Scale(rect, 0.f, kBurstSeconds));
  seq.AppendInterval(kBurstPause);
  seq.OnComplete(*this, [this] {
    m_Ani = {};
    (m_Rect ? *m_Rect : GetNode()).localScale = glm::vec3(0.f);
    (m_Obj ? *m_Obj : GetNode()).SetActive(false);
  });
}

void WaterDropUI::PlayFindAni() {
  PlayHideAni();
  EventManager::Instance().TriggerEvent(events::PlayGameBtnAni, GetNode().WorldPosition());
}
