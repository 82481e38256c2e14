#pragma once
// The water-drop event dialog: the tier being filled with its rewards, the
// list of every tier (the last at the top) beside a bar of the whole chain,
// and the season's countdown; it closes itself as the season ends. Opened
// from the home widget through UIManager, without data.
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/reward_item.h"
#include "home/waterdrop/water_drop_level_item.h"

class PanelWaterDropActive : public UIBase {
 public:
  static constexpr float ItemHeight = WaterDropLevelItem::kHeight;
  static constexpr float ItemSpace = 10.f;

  Ref<ButtonTouchEffect> CloseBtn;
  Ref<Text> TimeTxt, Progresstxt;
  Ref<Image> ProgressSlider;
  Ref<Node> ProgressOneRewardObj, ProgressTwoRewardObj;
  Ref<RewardItem> ProgressOneRewardItem1, ProgressTwoRewardItem1, ProgressTwoRewardItem2;
  Ref<ScrollRect> LevelScroll;
  Ref<Node> LevelList;
  Ref<Node> ItemProgressImg;
  Ref<Image> ItemProgressSlider;
  std::vector<Ref<WaterDropLevelItem>> Cells;

  void Build(Node& root) override;
  // The chain bar's fill: whole tiers passed plus the share of this one.
  static float ChainFill(int level, float tierShare, int rows);

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void InitUI();
  Routine TimeTrack();
  RoutineHandle m_Timer;
  bool m_Wired = false;
};
