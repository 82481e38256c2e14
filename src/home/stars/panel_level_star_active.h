#pragma once
// The level-star meter's dialog: the stars collected towards the next star
// level and what that level gives. Opened from the home screen's star entry
// through UIManager, without data.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/reward_item.h"

class PanelLevelStarActive : public UIBase {
 public:
  Ref<ButtonTouchEffect> CloseBtn;
  Ref<Image> ProgressSlider;
  Ref<Text> Progresstxt;
  Ref<Node> RewardRow;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void OnBtnCloseClick();
  bool m_Wired = false;
};
