/*
 * Fills the water-drop dialog from WaterDropActiveManager each time it is initialised. InitUI
 * shows the current tier, lays out the cells, sizes the chain bar and scrolls to the current tier,
 * and a routine then keeps the time text up to date. Levels count from 1 while cells count from 0
 * at the top, so a level's cell is the row count minus the level.
 */
#include "home/waterdrop/panel_water_drop_active.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/time_util.h"
#include "framework/ui/kit/stack.h"
#include "home/waterdrop/season_countdown.h"
#include "home/waterdrop/water_drop_active_manager.h"

namespace {
constexpr float kChainInset = 12.f;
constexpr float kListMoveSeconds = 0.5f;
}  // namespace

// With a pitch of 210, a gap of 10, 10 rows and a view of 1050, the end is 2100 - 10 - 1050 =
// 1040. Cell 5 then gives 4 * 210 = 840, while cell 8 gives 1470 and is held at 1040. A list
// shorter than the view has a negative end, which the outer max turns into 0.
float PanelWaterDropActive::ListOffset(int cell, int rows, float viewHeight) {
  if (cell <= 0) return 0.f;
  float pitch = ItemHeight + ItemSpace;
  float end = static_cast<float>(rows) * pitch - ItemSpace - viewHeight;
  return std::max(0.f, std::min(static_cast<float>(cell - 1) * pitch, end));
}

// Five rows have four steps between them, so level 3 with half its drops gives 2/4 + 0.5/4 =
// 0.625. A single row has no step to divide by and uses the tier's share as it is.
float PanelWaterDropActive::ChainFill(int level, float tierShare, int rows) {
  if (rows < 2) return tierShare;
  float steps = static_cast<float>(rows - 1);
  return static_cast<float>(std::max(level - 1, 0)) / steps + tierShare / steps;
}

void PanelWaterDropActive::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // OnInit can run again on the same panel, and a second listener would close it twice.
  if (!m_Wired) {
    m_Wired = true;
    CloseBtn->AddListener([this] { CloseSelf(); });
  }
  if (!WaterDropActiveManager::Instance().isUnlock()) return;
  InitUI();
  // Stopping the earlier countdown leaves one routine at a time writing the text.
  StopRoutine(m_Timer);
  m_Timer = StartRoutine(TimeTrack());
}

void PanelWaterDropActive::InitUI() {
  WaterDropActiveManager& drops = WaterDropActiveManager::Instance();
  const WaterDropConfigData* tier = drops.GetConfigNowLevel();
  if (!tier) return;
  float share = static_cast<float>(drops.waterNum()) / static_cast<float>(tier->NeedQuantity);
  ProgressSlider->SetFillAmount(share);
  Progresstxt->SetText(fmt::format("{0}/{1}", drops.waterNum(), tier->NeedQuantity));
  size_t n = tier->RewardList.size();
  // Only one or two rewards have a layout; with any other number both holders stay hidden.
  ProgressOneRewardObj->SetActive(n == 1);
  ProgressTwoRewardObj->SetActive(n == 2);
  if (n == 1) ProgressOneRewardItem1->Refresh(tier->RewardList[0], false);
  if (n == 2) {
    ProgressTwoRewardItem1->Refresh(tier->RewardList[0], false);
    ProgressTwoRewardItem2->Refresh(tier->RewardList[1], false);
  }
  const auto& tiers = drops.WaterDropConfigDatas();
  int rows = static_cast<int>(tiers.size());
  // Cell 0 shows the last tier, the last cell the first.
  while (static_cast<int>(Cells.size()) < rows) Cells.emplace_back(WaterDropLevelItem::Build(*LevelList));
  for (int index = 0; index < static_cast<int>(Cells.size()); ++index) {
    Cells[index]->GetNode().SetActive(index < rows);
    // With 10 rows, index 0 takes level 10 and index 9 takes level 1. Cells left over from a
    // longer table are hidden above.
    if (index < rows) Cells[index]->Init(*drops.GetConfigLevel(rows - index));
  }
  // Placed now, so that the scroll position below sees the cells where they go.
  if (auto* column = LevelList->Get<kit::Stack>()) column->Arrange();
  // The chain's bar is turned upright: its length is its width.
  float chain = static_cast<float>(std::max(rows - 1, 0)) * (ItemHeight + ItemSpace);
  ItemProgressImg->sizeDelta.x = chain;
  ItemProgressSlider->GetNode().sizeDelta.x = std::max(chain - kChainInset, 0.f);
  ItemProgressSlider->SetFillAmount(ChainFill(drops.level(), share, rows));
  LevelScroll->content->sizeDelta.y = static_cast<float>(rows) * (ItemHeight + ItemSpace) - ItemSpace;
  MoveListTo(rows - drops.level(), rows);
  // Set here because the countdown writes its first text only after a full tick.
  TimeTxt->SetText(TimeUtil::SecondsToString(drops.ActiveRemainTime(), true));
}

void PanelWaterDropActive::MoveListTo(int cell, int rows) {
  Node& content = *LevelScroll->content;
  float offset = ListOffset(cell, rows, LevelScroll->GetNode().RectSize().y);
  // No drag while the list glides, as a drag would fight the move.
  m_ListMove.Stop();
  // Speed left from an earlier drag would otherwise carry on against the glide.
  LevelScroll->StopMovement();
  LevelScroll->SetEnabled(false);
  m_ListMove = tween::AnchorMoveY(content, offset, kListMoveSeconds);
  m_ListMove.OnComplete(*this, [this] { LevelScroll->SetEnabled(true); });
}

Routine PanelWaterDropActive::TimeTrack() {
  return water_drop::SeasonCountdown(TimeTxt, [this] { CloseSelf(); });
}
