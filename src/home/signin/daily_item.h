#pragma once
// One day of the sign-in calendar: its title, its rewards, the gift box and
// the claimed mark. Only today's open day takes a tap, which claims and
// grants it. Owned by the calendar dialog, which builds seven of them.
#include <functional>

#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "home/signin/daily_config.h"

class DailyItem : public Component {
 public:
  Ref<Text> m_Title;
  Ref<ButtonTouchEffect> m_Btn;
  Ref<Node> m_ClaimedObj;
  Ref<ClipPlayer> m_BoxSkeletonAni;
  glm::vec4 m_NoneTextColor{1.f};
  glm::vec4 m_CurTextColor{1.f};

  // The template: a card with the day's box and rewards. `wide` is day 7.
  static DailyItem& Build(Node& parent, int index, bool wide);

  void InitUI(const DailyConfig& config, std::function<void(const DailyConfig&)> showReward,
              std::function<void(bool)> showCloseBtn);
  void UpdateItemUI();
  void UpdateBoxUI();
  void DoBoxFade(float alpha, float seconds);
  void OnClickBtn();

 private:
  void ShowRewards();

  Ref<Node> m_Rewards;
  bool m_Wide = false;
  DailyConfig m_DailyConfig;
  std::function<void(const DailyConfig&)> m_ShowRewardAction;
  std::function<void(bool)> m_ShowCloseBtnAction;
  bool m_Wired = false;
};
