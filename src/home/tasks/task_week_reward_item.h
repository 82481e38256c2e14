#pragma once
// One milestone of the week's points bar: its first reward until reached,
// a tick once reached. Built and owned by PanelTask.
#include <functional>

#include "engine/scene/component.h"
#include "home/reward_item.h"
#include "home/tasks/task_config_data.h"

class TaskWeekRewardItem : public Component {
 public:
  Ref<RewardItem> Reward;
  Ref<Node> RightIcon;
  Ref<Text> PointsTxt;

  static TaskWeekRewardItem& Build(Node& parent);
  void Init(const TaskWeekRewardConfigData& config, int index);
  void Refresh();
  // Grants the milestone when it is reached and not yet granted, and shows
  // its pop-up, whose close runs `onClose`. False when nothing was due.
  bool RefreshGet(std::function<void()> onClose);
  void ShowGetAni();
  int Index() const { return index; }

 private:
  TaskWeekRewardConfigData config;
  int index = 0;
};
