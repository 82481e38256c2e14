#pragma once
// The daily task panel: today's tasks with a countdown to the next draw, and
// the week's points bar with its milestones and a countdown to the week's
// end. A claim blocks the panel with its mask until the bar has filled and
// every milestone it reached has been granted and shown, one after another.
// Opened from the home screen's task button through UIManager.
#include <vector>

#include "engine/anim/tween.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/tasks/task_item.h"
#include "home/tasks/task_week_reward_item.h"

class PanelTask : public UIBase {
 public:
  static constexpr float kBarSeconds = 0.3f;

  Ref<ButtonTouchEffect> CloseBtn;
  Ref<Text> TaskTimeTxt;
  std::vector<Ref<TaskItem>> TaskItems;
  Ref<Image> WeekProgress;
  // A mark on the weekly bar where each milestone but the last is reached.
  std::vector<Ref<Node>> WeekTicks;
  std::vector<Ref<TaskWeekRewardItem>> TaskWeekRewardItems;
  Ref<Text> TaskWeekTimeTxt;
  Ref<Node> Mask;
  Ref<Node> WeekPointsIcon;

  void Build(Node& root) override;
  void SetMask(bool on);
  void PlayWeekProgressAni();
  // Runs the action after a delay, unless the panel has gone.
  void DelayWeekProgress(float seconds, std::function<void()> action) {
    Component::Invoke(seconds, std::move(action));
  }

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void InitUI();
  float WeekFill() const;
  void PlaceWeekTicks();
  void GrantNextMilestone();
  Routine TimeTrack();

  tween::Tween m_Fill;
  bool m_Wired = false;
};
