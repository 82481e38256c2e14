#include "board/view/goal_cards.h"

#include "board/view/select_ui.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"

namespace {
constexpr float kOpenTime = 0.22233333f;
constexpr float kGoneTime = 0.4f;
constexpr float kCloseTime = 0.24433333f;
constexpr float kFlightWait = 0.3f;
constexpr float kFlightMove = 0.7f;
constexpr float kFlightSeconds = 1.f;
}  // namespace

void MultilayerCard::Init(CardData& cardData) {
  m_Announced = false;
  m_PendingPeels = 0;
  CommonCard::Init(cardData);
}

// The ice over the face shows how many faces are left: k = 4 - count.
void MultilayerCard::ShowIce(int k) {
  if (!m_Ice) return;
  int left = 4 - k;
  m_Ice->GetNode().SetActive(left >= 1);
  if (left >= 1) m_Ice->SetSprite("tiles/ice_" + std::to_string(std::min(left, 3)));
}

void MultilayerCard::UpdateUI(bool isInit) {
  if (m_CardData && m_CardData->Value() == 0) m_CardData->ShowMultiValue();
  CommonCard::UpdateUI(isInit);
  if (!m_CardData) return;
  m_ValueCount = m_CardData->ValueCount();
  ShowIce(4 - m_ValueCount);
}

void MultilayerCard::ShowCardSuccess() {
  CommonCard::ShowCardSuccess();
  PlayOpenAni();
}

void MultilayerCard::PlayOpenAni() {
  m_CardState = CardState::Active;
  if (!m_Ice) return;
  Node& ice = m_Ice->GetNode();
  tween::Kill(ice, true);
  ShowIce(4 - m_ValueCount);
  tween::Punch(ice, tween::Property::Scale, glm::vec3(0.08f), kOpenTime * m_OpenSpeed, 2);
}

void MultilayerCard::UpdateMultiValue() {
  m_CardState = CardState::Inactive;
  PlayFindAni();
}

// One layer cracks and leaves; the next face opens under fresh ice.
void MultilayerCard::PlayFindAni() {
  int k = 4 - m_ValueCount;
  --m_ValueCount;
  ++m_PendingPeels;
  if (m_Ice) {
    Node& ice = m_Ice->GetNode();
    tween::Kill(ice, true);
    tween::Shake(ice, tween::Property::Position, {12.f, 6.f, 0.f}, kGoneTime, 20);
  }
  ShowIce(k);
  Invoke(kGoneTime + kCloseTime, [this] { UpdateValue(); });
}

void MultilayerCard::UpdateValue() {
  if (--m_PendingPeels > 0) return;
  if (m_ValueCount > 0) {
    UpdateBG();
    PlayOpenAni();
    return;
  }
  ShowIce(4);
  if (m_Announced) return;
  m_Announced = true;
  EventManager::Instance().TriggerEvent("GameCollectMultilayerCard", static_cast<Card*>(this));
}

float MultilayerCard::FindCard(glm::vec3 targetPos, float scale, std::function<void()> complete) {
  if (m_SelectUI)
    m_SelectUI->FindMultilayerCard(targetPos, scale, kFlightWait, kFlightMove, std::move(complete));
  return kFlightSeconds;
}
