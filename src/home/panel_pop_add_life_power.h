#pragma once
// The home screen's refill dialog: one life for 100 coins, or one for a
// rewarded video (three a day). It redraws every second and closes itself
// once the lives are full. The home screen opens it without open-data.
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PanelPopAddLifePower : public UIBase {
 public:
  static constexpr int kAddLifePrice = 100;

  Ref<ButtonTouchEffect> BtnClose, BtnAddLife, BtnRewardAD;
  Ref<Text> TextTime, TextPrice, TextReawrdAD;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void OnDrawUI();
  Routine FollowCountDown();
  void OnBtnCloseClick();
  void OnBtnAddLifeClick();
  void OnBtnRewardADClick();

  int _addLifrPrice = kAddLifePrice;
  bool isHaveAdNum = false;
  bool m_Wired = false;
};
