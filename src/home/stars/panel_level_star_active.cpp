/*
 * Fills the dialog from the level-star manager each time it opens. Without a current goal or a
 * player record it returns before touching the bar or the rewards.
 */
#include "home/stars/panel_level_star_active.h"

#include <fmt/format.h>

#include "home/stars/level_star_manager.h"

void PanelLevelStarActive::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // The listener is added once, however often OnInit runs.
  if (!m_Wired) {
    m_Wired = true;
    CloseBtn->AddListener([this] { OnBtnCloseClick(); });
  }
  LevelStarManager& stars = LevelStarManager::Instance();
  const LevelStarConfigData* goal = stars.IsUnlock() ? stars.GetConfigNowTargetLevel() : nullptr;
  if (!goal || !stars.PlayerData()) return;
  int have = stars.PlayerData()->StarNum;
  // With 3 of 10 stars the fill is 0.3 and the text "3/10".
  ProgressSlider->SetFillAmount(static_cast<float>(have) / static_cast<float>(goal->NeedQuantity));
  Progresstxt->SetText(fmt::format("{0}/{1}", have, goal->NeedQuantity));
  // The chest shows what filling it pays.
  for (const auto& child : RewardRow->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
  for (const RewardData& reward : goal->RewardList) RewardItem::Build(*RewardRow).Refresh(reward, false);
}

// The touch button plays the click.
void PanelLevelStarActive::OnBtnCloseClick() { CloseSelf(); }
