/*
 * Keeps the pictures of a tile in step with its CardData: a refresh picks the face and background
 * sprites, then puts every selection and hint look back to neutral. The cover shade and the
 * water-drop marker work against each other, since the marker is hidden once the shade is up and
 * comes back when the shade has gone. One tween handle serves all the shade fades, so each entry
 * point stops it before starting another. The board host is held weakly and is locked on each use.
 */
#include "board/view/common_card.h"

#include "board/view/board_host.h"
#include "board/view/select_ui.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "home/waterdrop/water_drop_ui.h"

namespace {
constexpr float kShadeAlpha = 0.7f;
constexpr float kShadeIn = 0.3f;
constexpr float kShadeOut = 0.5f;
constexpr float kHighlightShadeIn = 0.7f;

// Season and flower faces have one picture per icon, so the icon becomes the last digit of the
// key; for other faces the icon is ignored, and value 5 gives "tiles/face_5".
std::string FaceKey(int value, int icon) {
  if (value == kSeasonFace || value == kFlowerFace) return "tiles/face_" + std::to_string(value * 10 + icon);
  return "tiles/face_" + std::to_string(value);
}
}  // namespace

void CommonCard::UpdateUI(bool isInit) {
  Card::UpdateUI(isInit);
  UpdateBG();
  InitHintUI();
}

void CommonCard::InitHintUI() {
  if (m_SelectUI) m_SelectUI->InitUI();
  if (m_WaterDropUI) m_WaterDropUI->InitUI();
  RefreshHintState(false, false);
  RefreshAutoHintState(false);
  RefreshSelectState(false);
}

void CommonCard::FindCard() {
  Card::FindCard();
  RefreshHintState(false, true);
  RefreshAutoHintState(false);
  RefreshSelectState(false);
}

void CommonCard::UpdateBG() {
  if (!m_CardData || !m_CardImage) return;
  int value = m_CardData->Value();
  if (value == kSeasonFace || value == kFlowerFace) {
    // An icon outside 1 to 4 is replaced by a random one, which is written back to the data so
    // that later refreshes show the same picture.
    if (m_CardData->IconValue() < 1 || m_CardData->IconValue() > 4)
      m_CardData->SetIconValue(Random::Shared().Range(1, 5));
  } else if (value < 1 || value > 34) {
    // A face outside 1 to 34 leaves both the face and the background picture as they were.
    return;
  }
  m_CardImage->SetSprite(FaceKey(value, m_CardData->IconValue()));
  m_CardImage->SetNativeSize();
  SetBg();
}

namespace {
constexpr const char* kGoalBase = "tiles/base_goal";
constexpr const char* kNormalBase = "tiles/base_normal";
}  // namespace

void CommonCard::SetBg() {
  if (!m_BGImage || !m_CardData) return;
  // A face that is one of the level's face goals stands on the goal background.
  auto host = m_Host.lock();
  m_BGImage->SetSprite(host && host->IsTargetFace(m_CardData->Value()) ? kGoalBase : kNormalBase);
}

bool CommonCard::GoalShown() const { return m_BGImage && m_BGImage->SpriteKey() == kGoalBase; }

bool CommonCard::DropShown() const {
  if (!m_WaterDropUI) return false;
  const WaterDropUI& drop = *m_WaterDropUI;
  return (drop.m_Obj ? *drop.m_Obj : drop.GetNode()).ActiveSelf();
}

bool CommonCard::ShadeShown() const { return m_CoverImage && m_CoverImage->GetNode().ActiveSelf(); }

void CommonCard::UpdateCoverUI(bool isInit) {
  m_ShadeAni.Stop(true);
  if (!m_CoverImage) return;
  Image& shade = *m_CoverImage;
  if (isInit) {
    shade.GetNode().SetActive(false);
    HideWaterDrop();
    return;
  }
  auto host = m_Host.lock();
  bool want = m_CardData && m_CardData->GetIsCovered() && host && host->IsOpenHighLight();
  // The active flag of the shade node tells whether the shade is up. If that already matches, no
  // fade runs and only the water drop is brought into line.
  if (want == ShadeShown()) {
    if (want)
      HideWaterDrop();
    else
      CreateWaterDrop();
    return;
  }
  shade.GetNode().SetActive(true);
  if (want) {
    shade.SetAlpha(0.f);
    // The drop goes away only when the shade has reached its full 0.7 alpha.
    m_ShadeAni = tween::Fade(shade, kShadeAlpha, kShadeIn).OnComplete(*this, [this] { HideWaterDrop(); });
  } else {
    shade.SetAlpha(kShadeAlpha);
    // The node stays active during the fade-out and is switched off at its end, and only then may
    // the drop appear.
    m_ShadeAni = tween::Fade(shade, 0.f, kShadeOut).OnComplete(*this, [this] {
      if (m_CoverImage) m_CoverImage->GetNode().SetActive(false);
      CreateWaterDrop();
    });
  }
}

void CommonCard::RefreshHintState(bool isHint, bool isWarm) {
  m_IsHint = isHint;
  if (m_SelectUI) m_SelectUI->RefreshHintState(isHint, isWarm);
}

void CommonCard::RefreshAutoHintState(bool isHint) {
  // Shares m_IsHint with RefreshHintState, so the later of the two calls decides what IsHinted
  // reports.
  m_IsHint = isHint;
  if (m_SelectUI) m_SelectUI->RefreshAutoHintState(isHint);
}

void CommonCard::PlayClickAni() {
  if (m_SelectUI) m_SelectUI->PlayClickAni();
}

void CommonCard::RefreshSelectState(bool isSelect) {
  if (m_SelectUI) m_SelectUI->RefreshSelectState(isSelect);
}

void CommonCard::RefreshSameState(bool isShow) {
  if (m_SelectUI) m_SelectUI->RefreshSameState(isShow);
}

void CommonCard::CreateWaterDrop() {
  if (!m_CardData || !m_CardData->HasWaterDrop() || !m_WaterDropUI) return;
  // A marker that is already active is left alone, so repeated refreshes do not replay its show
  // animation.
  if (m_WaterDropUI->GetNode().ActiveSelf()) return;
  m_WaterDropUI->PlayShowAni();
}

void CommonCard::CollectWaterDrop() {
  if (auto host = m_Host.lock()) host->CollectWaterDrop();
  if (m_WaterDropUI) m_WaterDropUI->PlayFindAni();
}

void CommonCard::HideWaterDrop() {
  if (m_CardData && m_CardData->HasWaterDrop() && m_WaterDropUI) m_WaterDropUI->InitUI();
}

// Unlike UpdateCoverUI, this does not ask the host whether highlight mode is on: it restarts the
// shade from zero on a covered tile and switches it off on an uncovered one.
void CommonCard::PlayHighlightAni() {
  m_ShadeAni.Stop();
  if (!m_CoverImage) return;
  m_CoverImage->SetAlpha(0.f);
  bool covered = m_CardData && m_CardData->GetIsCovered();
  m_CoverImage->GetNode().SetActive(covered);
  if (!covered) return;
  HideWaterDrop();
  m_ShadeAni = tween::Fade(*m_CoverImage, kShadeAlpha, kHighlightShadeIn);
}

void CommonCard::SetLightFxShow(bool show) {
  if (LightFxObj) LightFxObj->SetActive(show);
}
