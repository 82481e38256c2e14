#pragma once
// The water-drop event dialog: the tier being filled with its rewards, the
// list of every tier (the last at the top) beside a bar of the whole chain,
// and the season's countdown; it closes itself as the season ends. Opened
// from the home widget through UIManager, without data.
#include <vector>

#include "engine/anim/tween.h"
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
  // The list glides to that cell on opening, which brings the tier being
  // filled and the one filled last into view.
  void MoveListTo(int cell, int rows);
  // How far the list moves up to bring a cell in: the row above it goes to
  // the top of the view, or the list stops where its end meets the view's.
  static float ListOffset(int cell, int rows, float viewHeight);
  Routine TimeTrack();
  RoutineHandle m_Timer;
  tween::Tween m_ListMove;
  bool m_Wired = false;
};
