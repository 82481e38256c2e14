/*
 * Turns a press on a tile into a board event and fits the tile's size, pivot and hit area to its
 * data. A pooled view goes through a cycle: Init binds the data and lays the tile out,
 * ShowCardSuccess opens it for taps, FindCard closes it again and Recycle unbinds it. A null
 * m_CardData marks an unbound view, and a press counts only with data present and the state
 * Active.
 */
#include "board/view/card.h"

#include "board/view/board_host.h"
#include "board/view/card_constant.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"

namespace {
// Distance from the base sprite's top-left corner to the face plate, in both directions.
constexpr float kPlateInset = 18.f;
}

void Card::PlaySound(std::string_view name) const {
  if (auto host = m_Host.lock()) host->PlaySound(name);
}

void Card::OnPointerDown(const PointerEvent&) {
  if (!m_CardData || m_CardState != CardState::Active) return;
  EventManager::Instance().TriggerEvent(events::DownCard);
  // The down may have ended the level or recycled this view.
  if (!m_CardData || m_CardState != CardState::Active) return;
  if (m_CardData->GetIsCovered())
    PlayCoveredAni();
  else
    SelectedCard();
}

// Recycle clears m_CardData, so a view that already went back to the pool isn't recycled twice.
void Card::OnDestroy() {
  if (m_CardData) Recycle();
}

// Raycasts are switched on again because FindCard turned them off in the view's last use. The
// state goes back to None, so taps stay ignored until ShowCardSuccess.
void Card::Init(CardData& cardData) {
  m_CardData = &cardData;
  if (m_RaycastImage) m_RaycastImage->raycastTarget = true;
  m_CardState = CardState::None;
  UpdateUI(true);
}

void Card::UpdateUI(bool isInit) {
  if (m_UIRect) m_UIRect->localScale = glm::vec3(1.f);
  if (m_CardData) {
    GetNode().SetSize(CardConstant::GetCardSize(m_CardData->Size()));
    GetNode().pivot = CardConstant::CardPivot(m_CardData->Size());
    // The pivot must be set first: the anchors copy it, which pins the content to the face centre.
    if (m_UIRect) m_UIRect->anchorMin = m_UIRect->anchorMax = GetNode().pivot;
    FitBase();
    SetFaceHitArea();
  }
  UpdateCoverUI(isInit);
}

// A sliced base grows by one face per extra tile; its pivot stays the face
// centre (the plate's corner is 18 in from the sprite's top-left).
void Card::FitBase() {
  // Needs m_CardData, which UpdateUI checks before the call. For a 2 x 2 tile the base grows by
  // 217 x 276, and its pivot lands 235 from the left and 294 from the top.
  if (!m_RaycastImage || !m_RaycastImage->Sprite() || !m_RaycastImage->Sprite()->HasBorder()) return;
  glm::vec2 face = CardConstant::FaceSize(m_CardData->Size());
  glm::vec2 size =
      m_RaycastImage->Sprite()->size + face - glm::vec2(CardConstant::CardWidth, CardConstant::CardHeight);
  Node& base = m_RaycastImage->GetNode();
  base.SetSize(size);
  base.pivot = {(kPlateInset + face.x * 0.5f) / size.x, (size.y - kPlateInset - face.y * 0.5f) / size.y};
}

void Card::SetFaceHitArea() {
  if (!m_RaycastImage || !m_CardData) return;
  glm::vec2 half = CardConstant::FaceSize(m_CardData->Size()) * 0.5f;
  // Limits taps to the face, without the sides and shadow: a single tile reacts within 108.5
  // across and 138 up or down from its pivot. HitsFace tests the same rectangle.
  m_RaycastImage->hitRect = Rect{-half, half};
}

bool Card::HitsFace(glm::vec2 canvasPoint) const {
  if (!m_CardData) return false;
  glm::vec3 local = GetNode().WorldToLocal(glm::vec3(input::CanvasToWorld(canvasPoint)));
  glm::vec2 half = CardConstant::FaceSize(m_CardData->Size()) * 0.5f;
  return Rect{-half, half}.Contains(glm::vec2(local));
}

void Card::ShowCardSuccess() {
  m_CardState = CardState::Active;
  UpdateCoverUI(false);
}

void Card::FindCard() {
  if (m_RaycastImage) m_RaycastImage->raycastTarget = false;
  m_CardState = CardState::Find;
  UpdateCoverUI(true);
}

void Card::Recycle() {
  // Must come before SetSelect, which does nothing while the guide flag is set and would leave the
  // view with its raised sorting in the pool.
  isGuideUse = false;
  SetSelect(false, 20, true);
  m_CardData = nullptr;
  tween::Kill(GetNode());
  SetLightFxShow(false);
}

void Card::PlayCoveredAni() { EventManager::Instance().TriggerEvent(events::GameClickCoveredCard, this); }

void Card::SelectedCard() { EventManager::Instance().TriggerEvent(events::GameSelectedCard, this); }

void Card::SitUp(Node& parent, bool isFirstSibling, bool keepPos) {
  Node& rect = GetNode();
  rect.SetParent(&parent, true);
  rect.localScale = glm::vec3(1.f);
  rect.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  // With keepPos the tile stays where it was after the change of parent, so that ElevatorMove can
  // then slide it to the new seat's origin.
  if (!keepPos) rect.localPosition = glm::vec3(0.f);
  if (isFirstSibling)
    rect.SetAsFirstSibling();
  else
    rect.SetAsLastSibling();
}

void Card::ElevatorMove(float aniTime) { tween::LocalMove(GetNode(), glm::vec3(0.f), aniTime); }

void Card::SetSelect(bool isSelect, int layer, bool /*hasRayCaster*/) {
  if (isGuideUse) return;
  // Taps reach any graphic in draw order, so a lifted tile needs no raycaster
  // of its own: sorting alone decides what is on top.
  if (isSelect) {
    ui::SetSorting(GetNode(), SortingLayer::UI, layer);
    m_HasOwnCanvas = true;
  } else if (m_HasOwnCanvas) {
    // Clears just the sorting that a select here has set; a tile that was never raised is left as
    // it is.
    ui::ClearSorting(GetNode());
    m_HasOwnCanvas = false;
  }
}

glm::vec3 Card::GetCardPos() const {
  return m_UIRect ? m_UIRect->WorldPosition() : GetNode().WorldPosition();
}

void Card::FadeHideCard(float delay, float duration, std::function<void()> onComplete) {
  if (!m_CanvasGroup) return;
  // With no delay and no duration the tile hides at once, and onComplete runs before this call
  // returns.
  if (delay <= 0.f && duration <= 0.f) {
    m_CanvasGroup->SetAlpha(0.f);
    if (onComplete) onComplete();
    return;
  }
  auto t = tween::Fade(*m_CanvasGroup, 0.f, duration).Delay(delay);
  if (onComplete) t.OnComplete(*this, std::move(onComplete));
}

void Card::ResetCardAlpha() {
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.f);
}

const char* CardStateName(CardState state) {
  switch (state) {
    case CardState::None:
      return "None";
    case CardState::Active:
      return "Active";
    case CardState::Inactive:
      return "Inactive";
    case CardState::Find:
      return "Find";
  }
  return "None";
}
