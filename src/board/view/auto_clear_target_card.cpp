#include "board/view/goal_cards.h"

#include "framework/core/event_manager.h"

namespace {
constexpr float kReleasedWait = 0.66f;
constexpr float kRunWait = 0.2f;
constexpr float kFlight = 0.7f;
constexpr float kFlightSeconds = 1.56f;
constexpr float kClickBack = 2.f;
constexpr float kBobHeight = 10.f;
constexpr float kBobSeconds = 1.1f;
}  // namespace

void AutoClearTargetCard::Init(CardData& cardData) {
  m_IsCollecting = true;  // no announcement from the base set-up's refresh
  Card::Init(cardData);
  m_IsCollecting = false;
  if (m_PufferRect) {
    Node& puffer = *m_PufferRect;
    tween::Kill(puffer);
    puffer.localPosition = glm::vec3(0.f);
    puffer.localScale = {cardData.Size().x * 0.5f, cardData.Size().y * 0.5f, 1.f};
    tween::LocalMoveY(puffer, kBobHeight, kBobSeconds).Ease(Ease::InOutSine).Loops(-1, tween::LoopType::Yoyo);
  }
  if (m_PufferParticle) m_PufferParticle->SetActive(false);
  UpdateCoverUI(false);
}

void AutoClearTargetCard::UpdateCoverUI(bool isInit) {
  if (m_IsCollecting || !m_CardData || m_CardData->GetIsCovered()) return;
  m_IsCollecting = true;
  EventManager::Instance().TriggerEvent("GameCollectAutoTargetCard", static_cast<Card*>(this));
}

void AutoClearTargetCard::PlayCoveredAni() {
  Card::PlayCoveredAni();
  if (!m_PufferRect) return;
  tween::Punch(*m_PufferRect, tween::Property::Scale, glm::vec3(0.25f), 0.5f, 4);
  Invoke(
      kClickBack, [] {}, this);
}

float AutoClearTargetCard::FindCard(glm::vec3 targetPos, float, std::function<void()> complete) {
  if (!m_PufferRect) return kFlightSeconds;
  Node& puffer = *m_PufferRect;
  tween::Kill(puffer);
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(puffer, puffer.localScale * 1.25f, 0.3f).Ease(Ease::OutBack))
      .AppendInterval(kReleasedWait - 0.3f)
      .AppendCallback(*this,
                      [this] {
                        if (m_PufferParticle) m_PufferParticle->SetActive(true);
                      })
      .AppendInterval(kRunWait)
      .Append(tween::Move(puffer, targetPos, kFlight))
      .Join(tween::Scale(puffer, 0.3f, kFlight));
  if (complete) seq.AppendCallback(*this, std::move(complete));
  return kFlightSeconds;
}
