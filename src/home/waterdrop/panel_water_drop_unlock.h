#pragma once
// The dialog that announces the water-drop event, shown once by the home
// pop-up queue after the win that opens it: the season's time and the grand
// prize of the last tier. Opened through UIManager, without data; it closes
// itself as the season ends.
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/reward_item.h"

class PanelWaterDropUnlock : public UIBase {
 public:
  Ref<Text> TimeTxt;
  Ref<RewardItem> RewardItemView;
  Ref<ButtonTouchEffect> CloseBtn, ContinueBtn;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;

 private:
  Routine TimeTrack();
  RoutineHandle m_Timer;
  bool m_Wired = false;
};
