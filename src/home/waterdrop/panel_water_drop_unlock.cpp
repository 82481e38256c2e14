/*
 * Announces the event with the last tier's first reward and the season's remaining time, then
 * leaves the text and the closing to the shared countdown. The buttons are wired once, as OnInit
 * can run again on the same panel.
 */
#include "home/waterdrop/panel_water_drop_unlock.h"

#include "framework/core/time_util.h"
#include "home/waterdrop/season_countdown.h"
#include "home/waterdrop/water_drop_active_manager.h"

void PanelWaterDropUnlock::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!m_Wired) {
    m_Wired = true;
    CloseBtn->AddListener([this] { CloseSelf(); });
    ContinueBtn->AddListener([this] { CloseSelf(); });
  }
  WaterDropActiveManager& drops = WaterDropActiveManager::Instance();
  const WaterDropConfigData* last = drops.GetLastConfig();
  if (last && !last->RewardList.empty()) RewardItemView->Refresh(last->RewardList[0], false);
  TimeTxt->SetText(TimeUtil::SecondsToString(drops.ActiveRemainTime(), true));
  // A countdown from an earlier opening is stopped first, so that two never run together.
  StopRoutine(m_Timer);
  m_Timer = StartRoutine(TimeTrack());
}

Routine PanelWaterDropUnlock::TimeTrack() {
  return water_drop::SeasonCountdown(TimeTxt, [this] { CloseSelf(); });
}
