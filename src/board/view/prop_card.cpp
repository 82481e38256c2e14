/*
 * Drives the moving parts of the fixed-face tiles: the burst on a change into a prop, the vortex
 * that stands in for a selected swap tile's image, and the leaf of the turn-over tile. SwapCard
 * returns to its plain look through CloseVortex on Init, on UpdateUI and when deselected.
 * TurnOverCard picks its leaf clip from the card data in UpdateLeafUI, while InitLeaf sets the
 * leaf without asking the data.
 */
#include "board/view/prop_card.h"

#include "board/view/select_ui.h"
#include "engine/ui/image.h"

namespace {
constexpr glm::vec3 kVortexPos{-50.f, 17.6f, 0.f};
constexpr float kSpinSeconds = 1.2f;
constexpr float kChangePop = 0.35f;
}  // namespace

void PropCard::PlayChangePropAni() {
  if (!m_ChangeParticle) return;
  Node& burst = *m_ChangeParticle;
  tween::Kill(burst);
  burst.SetActive(true);
  burst.localScale = glm::vec3(0.4f);
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(burst, 1.3f, kChangePop).Ease(Ease::OutBack)).AppendCallback(*this, [this] {
    if (m_ChangeParticle) m_ChangeParticle->SetActive(false);
  });
}

void SwapCard::Init(CardData& cardData) {
  PropCard::Init(cardData);
  if (VortexObj) VortexObj->localPosition = kVortexPos;
  // A reused tile may still carry the spin and the hidden image of its last selection.
  CloseVortex();
  ResetCardAlpha();
}

void SwapCard::UpdateUI(bool isInit) {
  PropCard::UpdateUI(isInit);
  if (VortexObj) VortexObj->localPosition = kVortexPos;
  CloseVortex();
  ResetCardAlpha();
}

void SwapCard::RefreshSelectState(bool isSelect) {
  PropCard::RefreshSelectState(isSelect);
  if (isSelect)
    ActiveVortex();
  else
    CloseVortex();
}

void SwapCard::ActiveVortex() {
  if (!VortexObj) return;
  VortexObj->SetActive(true);
  if (m_CardImage) m_CardImage->GetNode().SetActive(false);
  // Turns once every 1.2 s without end; selecting the tile again keeps the spin that is already
  // running.
  if (!m_Spin) m_Spin = tween::Rotate(*VortexObj, {0, 0, -360}, kSpinSeconds).Ease(Ease::Linear).Loops(-1);
}

void SwapCard::CloseVortex() {
  // The endless spin has to be stopped by hand, and the angle is zeroed below so that the next one
  // starts upright.
  m_Spin.Stop();
  m_Spin = {};
  if (VortexObj) VortexObj->SetActive(false), VortexObj->SetEulerAngles(glm::vec3(0.f));
  if (m_CardImage) m_CardImage->GetNode().SetActive(true);
}

void TurnOverCard::ShowCardSuccess() {
  CommonCard::ShowCardSuccess();
  UpdateLeafUI();
}

// The leaf folds away over the face while the tile is turned over and opens
// while it is selected, hinted or taken.
void TurnOverCard::UpdateLeafUI() {
  if (!m_Leaf || !m_CardData) return;
  Node& leaf = *m_Leaf;
  // Only a hidden leaf is reset to its setup pose; one already in view goes straight on to the
  // next clip.
  if (!leaf.ActiveSelf()) {
    leaf.SetActive(true);
    if (m_LeafAni) m_LeafAni->SetToSetupPose(), m_LeafAni->ClearTracks();
  }
  bool closed = m_CardData->IsTurnOver();
  if (m_SelectUI) m_SelectUI->UpdateLeafUI(closed);
  if (m_LeafAni) m_LeafAni->SetSpeed(kLeafTimeScale), m_LeafAni->Play(closed ? "close" : "open", 0, false);
}

void TurnOverCard::ShowCardSuccessForSwap() {
  // Calls the base version on purpose: this class's own override would run UpdateLeafUI and start
  // "open" or "close" instead of "closeT".
  CommonCard::ShowCardSuccess();
  InitLeaf(true);
}

void TurnOverCard::InitLeaf(bool isShow) {
  if (!m_Leaf) return;
  m_Leaf->SetActive(isShow);
  if (!isShow || !m_LeafAni) return;
  m_LeafAni->SetToSetupPose();
  m_LeafAni->ClearTracks();
  m_LeafAni->SetSpeed(kLeafTimeScale);
  m_LeafAni->Play("closeT", 0, false);
}

void TurnOverCard::FindCard() {
  CommonCard::FindCard();
  if (m_CardData && m_CardData->IsTurnOver()) {
    // Cleared before UpdateLeafUI, which reads the flag to choose "open".
    m_CardData->SetIsTurnOver(false);
    UpdateLeafUI();
  }
}

void TurnOverCard::Recycle() {
  InitLeaf(false);
  CommonCard::Recycle();
}
