/*
 * Runs a tile that announces itself once it is uncovered, instead of waiting to be chosen. Init
 * resets the visuals, and the cover refresh then raises the collect event at most once per Init,
 * with m_IsCollecting as the latch. FindCard plays the release and flight and returns their
 * length, so the caller can time what follows.
 */
#include "board/view/goal_cards.h"

#include "framework/core/event_manager.h"

namespace {
constexpr float kReleasedWait = 0.66f;
constexpr float kRunWait = 0.2f;
constexpr float kFlight = 0.7f;
// The sum of the two waits and the flight, 0.66 + 0.2 + 0.7; change it together with them.
constexpr float kFlightSeconds = 1.56f;
constexpr float kClickBack = 2.f;
constexpr float kFlightScale = 0.3f;
}  // namespace

void AutoClearTargetCard::Init(CardData& cardData) {
  m_IsCollecting = true;  // no announcement from the base set-up's refresh
  Card::Init(cardData);
  m_IsCollecting = false;
  if (m_PufferRect) {
    Node& puffer = *m_PufferRect;
    tween::Kill(puffer);
    puffer.localPosition = glm::vec3(0.f);
    // Half the size per axis, so a tile of size 2 by 2 shows the puffer at scale 1.
    puffer.localScale = {cardData.Size().x * 0.5f, cardData.Size().y * 0.5f, 1.f};
  }
  if (m_ShellAni) {
    m_ShellAni->ClearTracks();
    m_ShellAni->SetToSetupPose();
    m_ShellAni->Play("loop", 0, true);
  }
  if (m_PufferParticle) m_PufferParticle->SetActive(false);
  // Comes last because a tile that starts uncovered announces itself here, after the visuals are
  // reset.
  UpdateCoverUI(false);
}

void AutoClearTargetCard::UpdateCoverUI(bool /*isInit*/) {
  if (m_IsCollecting || !m_CardData || m_CardData->GetIsCovered()) return;
  m_IsCollecting = true;
  EventManager::Instance().TriggerEvent(events::GameCollectAutoTargetCard, static_cast<Card*>(this));
}

// Each tap peeks and sets the idle again two seconds later, so a second tap
// inside that time is cut short by the first one's return.
void AutoClearTargetCard::PlayCoveredAni() {
  Card::PlayCoveredAni();
  if (!m_ShellAni) return;
  m_ShellAni->Play("click", 0, false);
  Invoke(kClickBack, [this] {
    // A tile collected within the two seconds keeps its release or run animation, as the idle
    // would replace it on the same track.
    if (m_ShellAni && !m_IsCollecting) m_ShellAni->Play("loop", 0, true);
  });
}

float AutoClearTargetCard::FindCard(glm::vec3 targetPos, float, std::function<void()> complete) {
  if (!m_PufferRect) return kFlightSeconds;
  Node& puffer = *m_PufferRect;
  tween::Kill(puffer);
  auto seq = tween::NewSequence();
  seq.AppendCallback(*this,
                     [this] {
                       if (m_ShellAni) m_ShellAni->Play("released", 0, false);
                     })
      .AppendInterval(kReleasedWait)
      .AppendCallback(*this,
                      [this] {
                        if (m_ShellAni) m_ShellAni->Play("run", 0, false);
                        if (m_PufferParticle) m_PufferParticle->SetActive(true);
                      })
      .AppendInterval(kRunWait)
      .Append(tween::Move(puffer, targetPos, kFlight))
      .Join(tween::Scale(puffer, kFlightScale, kFlight));
  // Appended after the joined move and scale, so it runs when the puffer has arrived.
  if (complete) seq.AppendCallback(*this, std::move(complete));
  return kFlightSeconds;
}
