#pragma once
// The water-drop widget under the home screen's counters: once the event is
// open it shows the tier being filled, its rewards and the season's
// countdown, and opens the event dialog on a tap. Back from a won level it
// replays the drops in the home pop-up queue's order: they fly in, the bar
// fills, and a filled tier is granted and shown. Until the event opens the
// home screen's own locked bar stands in its place. Built into the home
// screen's water-drop slot; lives and dies with it.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "home/reward_item.h"
#include "home/waterdrop/water_drop_config_data.h"

class WaterInHomeItem : public Component {
 public:
  static constexpr int kUnlockLevel = 12;

  Ref<Node> UnlockItem;
  Ref<ButtonTouchEffect> UnlockItemBtn, LockItemBtn;
  Ref<Image> ProgressSlider;
  Ref<Text> ProgressTxt, Timetxt;
  Ref<Node> RewardParentObj;
  Ref<Node> ProgressOneRewardObj, ProgressTwoRewardObj;
  Ref<RewardItem> ProgressOneRewardItem1, ProgressTwoRewardItem1, ProgressTwoRewardItem2;
  Ref<Node> WaterDropAni;
  bool IsFinishHomeAni = false;
  bool isFlyDropIng = false;
  bool isGetLevelReward = false;

  static WaterInHomeItem& Build(Node& slot);

  void OnStart() override;
  void OnDestroy() override;
  void RefreshState();
  Routine PlayAddAniCor(int addNum);

 private:
  void RefreshUnlockState();
  void RefreshUnlockUI();
  void InitRewardItem(const WaterDropConfigData& tier);
  void FlyDropAni(int addNum);
  void ShowProgress(int count, int need);
  Routine FillBar(int from, int to, int need, float fill, float countSeconds);
  Routine TimeTrack();
  RoutineHandle m_Timer;
  float m_RewardScale = 1.f;
};
