#pragma once
// The out-of-lives dialog that a level start opens when the player has no
// life and no unlimited time: refill all lives for 500 coins, or one life for
// a rewarded video within the daily quota. While open it counts down to the
// next life and hands that life out itself.
#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PanelPopLifePowerData : public IUIData {
 public:
  bool Difficulty = false;
  std::function<void()> RetryGameAction;  // carried, never called
};

class PanelPopLifePower : public UIBase {
 public:
  static constexpr int kRefillPrice = 500;

  Ref<Text> TextTitle, TextLife, TextTime, TextRefillPrice, TextReawrdAD;
  Ref<ButtonTouchEffect> BtnClose, BtnLifeRefill, BtnRewardAD;
  // The two looks (normal, hard level), built once each; the open-data's
  // difficulty picks the one shown, and the fields above name its parts.
  struct ThemeParts {
    Ref<Node> root;
    Ref<Node> content;
    Ref<Text> title, life, time, refillPrice, rewardAd;
    Ref<ButtonTouchEffect> close, refill, rewardBtn;
  };
  ThemeParts CurTheme[2];

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void InitUI();
  void OnDrawUI();
  Routine FollowCountDown();
  void SetLifePowerUI(bool useAni);
  void OnBtnCloseClick();
  void OnBtnLifeRefillClick();
  void OnBtnRewardADClick();
  void UseTheme(int theme);
  bool m_Wired = false;

  PanelPopLifePowerData m_Data;
  int _refillIapPrice = kRefillPrice;
  bool isHaveAdNum = false;
  int m_ShownLives = 0;
  tween::Tween m_CountTween;
};
