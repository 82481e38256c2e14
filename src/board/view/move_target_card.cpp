#include "board/view/goal_cards.h"

#include "board/view/special_manager.h"
#include "engine/ui/canvas.h"
#include "framework/core/event_manager.h"

namespace {
constexpr const char* kEvent = "GameCollectMoveTargetCard";
constexpr float kLandPause = 0.1f;
constexpr float kHop = 60.f;
}  // namespace

void MoveTargetCard::Listen(bool on) {
  if (on == m_Listening) return;
  m_Listening = on;
  auto& bus = EventManager::Instance();
  if (on)
    bus.RegisterEvent(kEvent, this, kEvent, [this](const EventInfo& e) { PlayEnterAni(e); });
  else
    bus.RemoveEvent(kEvent, this, kEvent);
}

void MoveTargetCard::Init(CardData& cardData) {
  CommonCard::Init(cardData);
  Listen(true);
  m_IsMoveAni = false;
  if (m_MoveTargetRect) m_MoveTargetRect->localPosition = StartPos, m_MoveTargetRect->SetActive(false);
  if (m_Particle) m_Particle->SetActive(false);
  m_CardState = CardState::Inactive;
}

void MoveTargetCard::PlayEnterAni(const EventInfo& info) {
  if (!info.Value.has_value()) {
    ShowBeginAni();
    return;
  }
  const MoveTargetData* data = info.Get<MoveTargetData>();
  if (data && m_CardData && data->m_Pos == m_CardData->Pos()) ShowMoveAni(*data);
}

void MoveTargetCard::InitAni(bool isInit) {
  m_ShowAni.Stop(true);
  m_ShowAni = {};
  if (!isInit) return;
  m_ShowAni = tween::NewSequence();
  m_ShowAni.OnComplete(*this, [this] { m_ShowAni = {}; });
}

void MoveTargetCard::RepeatCard() {
  if (m_MoveTargetRect) m_MoveTargetRect->SetActive(true);
  SpecialManager::Instance().RepeatCard(*this);
  ShowLayer(false);
}

void MoveTargetCard::ShowLayer(bool isShow) {
  if (!m_IceParent) return;
  if (isShow)
    ui::SetSorting(*m_IceParent, SortingLayer::UI, 10);
  else
    ui::ClearSorting(*m_IceParent);
}

void MoveTargetCard::AppendLanding(bool withSound) {
  m_ShowAni.AppendInterval(kLandPause).AppendCallback(*this, [this, withSound] {
    m_CardState = CardState::Active;
    if (withSound) playSound("fish_disappear");
    if (m_Particle && m_CardData && m_CardData->GetIsTop()) m_Particle->SetActive(true);
    ShowCardSuccess();
  });
  if (m_MoveTargetRect)
    m_ShowAni.Append(tween::Punch(*m_MoveTargetRect, tween::Property::Scale, glm::vec3(0.2f), 0.4f, 2));
  m_ShowAni.AppendInterval(InTime).AppendCallback(*this, [this] { ShowCard(); });
}

void MoveTargetCard::ShowBeginAni() {
  Listen(false);
  InitAni(true);
  m_IsMoveAni = true;
  m_ShowAni.AppendInterval(DefaultAniTime).AppendCallback(*this, [this] {
    m_IsMoveAni = false;
    RepeatCard();
  });
  AppendLanding(false);
}

void MoveTargetCard::ShowMoveAni(const MoveTargetData& data) {
  Listen(false);
  InitAni(true);
  m_IsMoveAni = true;
  if (!m_MoveTargetRect) return;
  Node& fish = *m_MoveTargetRect;
  fish.SetActive(true);
  fish.SetWorldPosition({data.m_StartPos[0], data.m_StartPos[1], data.m_StartPos[2]});
  ShowLayer(true);
  bool first = data.m_IsFirst;
  glm::vec3 from = fish.localPosition;
  m_ShowAni.AppendCallback(*this, [this] {
    if (m_Particle && m_CardData && m_CardData->GetIsTop()) m_Particle->SetActive(true);
  });
  m_ShowAni.AppendInterval(OutTime);
  m_ShowAni.Append(tween::Jump(fish, StartPos, kHop + glm::length(from - StartPos) * 0.1f, 1, OutMoveTime));
  m_ShowAni.AppendCallback(*this, [this] {
    m_IsMoveAni = false;
    RepeatCard();
  });
  AppendLanding(first);
}

void MoveTargetCard::ShowCard() {
  Listen(false);
  m_CardState = CardState::Active;
  m_IsMoveAni = false;
  if (m_MoveTargetRect) m_MoveTargetRect->SetActive(true);
}

// A tap or a removal during the arrival settles the tile at once.
void MoveTargetCard::Settle() {
  if (!m_IsMoveAni) return;
  m_IsMoveAni = false;
  RepeatCard();
  if (m_MoveTargetRect) m_MoveTargetRect->localPosition = StartPos;
}

void MoveTargetCard::SelectedCard() {
  CommonCard::SelectedCard();
  InitAni(true);
  Settle();
  if (m_MoveTargetRect)
    m_ShowAni.Append(tween::Punch(*m_MoveTargetRect, tween::Property::Rotation, {0, 0, 20}, 0.5f, 3));
  m_ShowAni.AppendInterval(ClickTime);
}

void MoveTargetCard::FindCard() {
  CommonCard::FindCard();
  if (m_ShowAni) {
    m_ShowAni.Stop();
    m_ShowAni = {};
    Settle();
  }
}

void MoveTargetCard::Recycle() {
  Listen(false);
  m_ShowAni.Stop(true);
  m_ShowAni = {};
  m_IsMoveAni = false;
  ShowLayer(false);
  CommonCard::Recycle();
}
