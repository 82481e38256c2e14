#pragma once
// The level-star meter's entry on the home screen: a chest with the meter's
// bar. Back from a won level it replays the stars the level earned, in the
// home pop-up queue's order: they fly in, the bar fills and a filled row
// shows its rewards in the reward box. Built into the home screen's star
// slot; lives and dies with it.
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

class HomeBtnLevelStar : public Component {
 public:
  // The bar's picture reads full at this share of its image.
  static constexpr float kFullShare = 0.82f;

  Ref<ButtonTouchEffect> Btn;
  Ref<Image> ProgressImg;
  Ref<Text> ProgressTxt;  // stars towards the goal, "{0}/{1}"
  Ref<Node> Icon;
  bool IsFinishHomeAni = false;
  bool isFlyDropIng = false;
  bool isGetLevelReward = false;

  static HomeBtnLevelStar& Build(Node& slot);
  static float GetProgressValue(float value) { return value * kFullShare; }

  void OnStart() override;
  void OnDestroy() override;
  void RefreshItem();
  Routine PlayAddAniCor(int addNum);

 private:
  void OnBtnClick();
  void FlyDropAni(int count);
  void PlayIconAni();
  void FillTo(float value);
  void ShowCount(int stars, int need);
};
