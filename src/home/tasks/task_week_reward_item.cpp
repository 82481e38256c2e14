/*
 * Shows one weekly milestone and grants it through TaskManager, either silently in Init or with a
 * pop-up in RefreshGet. Both paths ask IsWeekRewardDue first, so a milestone granted by one is not
 * paid again by the other.
 */
#include "home/tasks/task_week_reward_item.h"

#include "engine/anim/tween.h"
#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_get_reward.h"
#include "home/tasks/task_manager.h"

namespace {
constexpr float kShowSeconds = 0.3f;
}

void TaskWeekRewardItem::Init(const TaskWeekRewardConfigData& row, int position) {
  config = row;
  index = position;
  TaskManager& tasks = TaskManager::Instance();
  // Items must be set up in ascending position, since a grant closes the lower positions too.
  if (tasks.IsWeekRewardDue(index)) {
    // Reached while the panel was shut: granted here without a pop-up.
    tasks.GetWeekReward(index);
    if (!config.RewardList.empty() && config.RewardList.front().TypeId == kRewardCoinsCode)
      EventManager::Instance().TriggerEvent(events::AddDiamond, GEvent_AddDiamond{true, false});
  }
  PointsTxt->SetText(std::to_string(config.Integral_Reached));
  if (!config.RewardList.empty()) Reward->Refresh(config.RewardList.front(), false);
  Refresh();
}

void TaskWeekRewardItem::Refresh() {
  const TaskPlayerData* data = TaskManager::Instance().playerData();
  bool reached = data && data->WeekProgress >= config.Integral_Reached;
  RightIcon->SetActive(reached);
  RightIcon->localScale = glm::vec3(1.f);
  Reward->GetNode().SetActive(!reached);
}

bool TaskWeekRewardItem::RefreshGet(std::function<void()> onClose) {
  TaskManager& tasks = TaskManager::Instance();
  if (!tasks.IsWeekRewardDue(index)) return false;
  // The grant is made and saved before the pop-up opens, so the reward does not depend on the
  // pop-up being closed.
  tasks.GetWeekReward(index);
  // The pop-up can outlive this item, so its callback holds a Ref and tests it. When nothing is
  // due, onClose is not run and the caller has to carry on itself.
  Ref<TaskWeekRewardItem> self(this);
  UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(
      config.RewardList, Reward->GetNode().WorldPosition(), glm::vec3(0.f),
      [self] {
        if (self) self->ShowGetAni();
      },
      std::move(onClose)));
  return true;
}

void TaskWeekRewardItem::ShowGetAni() {
  RightIcon->SetActive(true);
  // The tween has no start value of its own, so the tick is set to 0 here to grow from nothing.
  RightIcon->localScale = glm::vec3(0.f);
  tween::Scale(*RightIcon, 1.f, kShowSeconds).Ease(Ease::OutBack);
  tween::Scale(*Reward, 0.f, kShowSeconds).Ease(Ease::InBack);
}
