#include "home/waterdrop/panel_water_drop_active.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/layout.h"
#include "framework/core/time_util.h"
#include "home/waterdrop/water_drop_active_manager.h"

namespace {
constexpr float kTickSeconds = 1.f;
constexpr int kCloseAtSeconds = 1;
constexpr float kChainInset = 12.f;
}  // namespace

float PanelWaterDropActive::ChainFill(int level, float tierShare, int rows) {
  if (rows < 2) return tierShare;
  float steps = static_cast<float>(rows - 1);
  return static_cast<float>(std::max(level - 1, 0)) / steps + tierShare / steps;
}

void PanelWaterDropActive::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!m_Wired) {
    m_Wired = true;
    CloseBtn->AddListener([this] { CloseSelf(); });
  }
  if (!WaterDropActiveManager::Instance().isUnlock()) return;
  InitUI();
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
    if (index < rows) Cells[index]->Init(*drops.GetConfigLevel(rows - index));
  }
  if (auto* layout = LevelList->Get<LayoutGroup>()) layout->Rebuild();
  // The chain's bar is turned upright: its length is its width.
  float chain = static_cast<float>(std::max(rows - 1, 0)) * (ItemHeight + ItemSpace);
  ItemProgressImg->sizeDelta.x = chain;
  ItemProgressSlider->GetNode().sizeDelta.x = std::max(chain - kChainInset, 0.f);
  ItemProgressSlider->SetFillAmount(ChainFill(drops.level(), share, rows));
  LevelScroll->content->sizeDelta.y = static_cast<float>(rows) * (ItemHeight + ItemSpace);
  // The tier being filled comes into view; the last tier is at the top.
  float fromTop = static_cast<float>(rows - 1 - drops.level()) / std::max(1.f, static_cast<float>(rows - 1));
  LevelScroll->SetNormalizedPosition({0.f, 1.f - fromTop});
  TimeTxt->SetText(TimeUtil::SecondsToString(drops.ActiveRemainTime(), true));
}

Routine PanelWaterDropActive::TimeTrack() {
  while (true) {
    co_await RealSeconds(kTickSeconds);
    int remaining = WaterDropActiveManager::Instance().ActiveRemainTime();
    if (remaining <= kCloseAtSeconds) {
      CloseSelf();
      co_return;
    }
    TimeTxt->SetText(TimeUtil::SecondsToString(remaining, true));
  }
}
