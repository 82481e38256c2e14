/*
 * Peels a tile's ice one layer at a time, with clips named after Stage(), such as "2open",
 * "2loop", "2gone" and "2close". UpdateMultiValue starts a peel, timed calls run its clips, and
 * UpdateValue then opens the next face or announces that the tile is used up. m_PendingPeels
 * counts peels that overlap, so only the last one to finish acts.
 */
#include "board/view/goal_cards.h"

#include <string>

#include "board/view/select_ui.h"
#include "framework/core/event_manager.h"

namespace {
constexpr float kOpenTime = 0.22233333f;
constexpr float kGoneTime = 0.4f;
constexpr float kCloseTime = 0.24433333f;
constexpr float kFlightWait = 0.3f;
constexpr float kFlightMove = 0.7f;
// Must stay the sum of wait and move, 0.3 + 0.7, as FindCard returns it as the flight's length.
constexpr float kFlightSeconds = 1.f;
}  // namespace

void MultilayerCard::Init(CardData& cardData) {
  m_Announced = false;
  m_PendingPeels = 0;
  CommonCard::Init(cardData);
}

void MultilayerCard::PlayIce(const std::string& clip, float speed, bool loop) {
  if (!m_IceAni) return;
  m_IceAni->SetSpeed(speed);
  m_IceAni->Play(clip, 0, loop);
}

void MultilayerCard::UpdateUI(bool isInit) {
  if (m_CardData && m_CardData->Value() == 0) m_CardData->ShowMultiValue();
  CommonCard::UpdateUI(isInit);
  if (!m_CardData) return;
  m_ValueCount = m_CardData->ValueCount();
  if (m_IceAni) m_IceAni->SetToSetupPose(), m_IceAni->ClearTracks();
  PlayIce(std::to_string(Stage()), 1.f);
}

void MultilayerCard::ShowCardSuccess() {
  CommonCard::ShowCardSuccess();
  PlayOpenAni();
}

// The cover settles fast, then shimmers for as long as the face shows.
void MultilayerCard::PlayOpenAni() {
  m_CardState = CardState::Active;
  int k = Stage();
  PlayIce(std::to_string(k) + "open", m_OpenSpeed);
  Invoke(kOpenTime, [this, k] {
    // A peel may have begun during the opening; the loop of the old stage would then replace its
    // clip.
    if (Stage() == k) PlayIce(std::to_string(k) + "loop", 1.f, true);
  });
}

void MultilayerCard::UpdateMultiValue() {
  m_CardState = CardState::Inactive;
  PlayFindAni();
}

// One layer cracks and leaves; the next face opens under fresh ice.
void MultilayerCard::PlayFindAni() {
  // Taken before the count drops, so both clips belong to the layer that leaves.
  int k = Stage();
  --m_ValueCount;
  ++m_PendingPeels;
  PlayIce(std::to_string(k) + "gone", 1.f);
  Invoke(kGoneTime, [this, k] { PlayIce(std::to_string(k) + "close", m_OpenSpeed); });
  Invoke(kGoneTime + kCloseTime, [this] { UpdateValue(); });
}

void MultilayerCard::UpdateValue() {
  // With two peels 0.2 s apart, the first to finish leaves one pending and returns; the second
  // opens the face for a count already lowered twice.
  if (--m_PendingPeels > 0) return;
  if (m_IceAni) m_IceAni->SetSpeed(1.f);
  if (m_ValueCount > 0) {
    UpdateBG();
    PlayOpenAni();
    return;
  }
  PlayIce("4", 1.f);
  if (m_Announced) return;
  m_Announced = true;
  EventManager::Instance().TriggerEvent(events::GameCollectMultilayerCard, static_cast<Card*>(this));
}

float MultilayerCard::FindCard(glm::vec3 targetPos, float scale, std::function<void()> complete) {
  if (m_SelectUI)
    m_SelectUI->FindMultilayerCard(targetPos, scale, kFlightWait, kFlightMove, std::move(complete));
  return kFlightSeconds;
}
