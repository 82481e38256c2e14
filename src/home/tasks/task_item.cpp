#include "home/tasks/task_item.h"

#include <fmt/format.h>

#include "framework/ui/kit/kit.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_get_reward.h"
#include "home/prop_icon.h"
#include "home/tasks/panel_task.h"
#include "home/tasks/task_manager.h"

namespace {
constexpr float kRewardIconSize = 70.f;
constexpr float kTickSeconds = 0.3f;
constexpr float kBarDelaySeconds = 1.f;
constexpr float kPunchSeconds = 0.5f;
}  // namespace

std::string TaskItem::GetName(TaskType type) {
  switch (type) {
    case TaskType::FinishLevel:
      return "Passed {0} levels";
    case TaskType::GetFishReward:
      return "Receive fish reward {0} time";
    case TaskType::UsePropHighLight:
      return "Use the flashlight prop {0} time";
    case TaskType::UsePropHint:
      return "Use the hint prop {0} time";
    case TaskType::UsePropBombCard:
      return "Use the bomb prop {0} time";
    case TaskType::FinishFeedFish:
      return "Feed fish {0} time";
    case TaskType::GetWaterDrop:
      return "Collect {0} water drops";
    case TaskType::UsePropShuffle:
      return "Use the shuffle {0} time";
    case TaskType::UsePropBomb:
      return "Use the bomb prop {0} time";
  }
  return "xxx {0}";
}

void TaskItem::Init(PanelTask& panel, const TaskConfigData& row) {
  if (!m_Wired) {
    m_Wired = true;
    FinishTaskBtn->AddListener([this] { OnFnishBtnClick(); });
  }
  taskPanel = Ref<PanelTask>(&panel);
  config = row;
  const TaskData* task = TaskManager::Instance().GetTaskPlayerData(row.Task_Name);
  int progress = task ? task->Progress : 0;
  bool claimed = task && task->IsGet;
  bool underway = progress != row.Conditions;
  NameTxt->SetText(fmt::format(fmt::runtime(GetName(row.Task_Name)), row.Conditions));
  ProgressObj->SetActive(underway);
  ProgressFill->SetFillAmount(row.Conditions > 0 ? static_cast<float>(progress) / row.Conditions : 0.f);
  ProgressTxt->SetText(fmt::format("{0}/{1}", progress, row.Conditions));
  FinishTaskBtn->GetNode().SetActive(!underway && !claimed);
  RightIcon->SetActive(!underway && claimed);
  RightIcon->localScale = glm::vec3(1.f);
  ShowRewards();
}

void TaskItem::ShowRewards() {
  for (const auto& child : RewardParent->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
  for (const RewardData& reward : config.RewardList) {
    Node& cell = kit::Place(*RewardParent, "Reward", 0, 0, {kRewardIconSize + 20, kRewardIconSize + 40});
    kit::Icon(cell, PropIconKey(reward.TypeId, false), {.size = kRewardIconSize, .y = 16});
    kit::Label(cell, fmt::format("x{0}", reward.Num), {.size = 30, .y = -34, .box = {120, 36}});
  }
}

void TaskItem::OnFnishBtnClick() {
  TaskManager& tasks = TaskManager::Instance();
  const TaskData* task = tasks.GetTaskPlayerData(config.Task_Name);
  if (!task || task->IsGet || task->Progress != config.Conditions) return;
  tasks.FinishTask(config.Task_Name);
  taskPanel->SetMask(true);
  FinishTaskBtn->GetNode().SetActive(false);
  Ref<TaskItem> self(this);
  Ref<PanelTask> panel = taskPanel;
  UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(
      config.RewardList, FinishTaskBtn->GetNode().WorldPosition(), panel->WeekPointsIcon->WorldPosition(),
      [self] {
        if (self) self->ShowGetAni();
      },
      [panel] {
        if (!panel) return;
        tween::Punch(*panel->WeekPointsIcon, tween::Property::Scale, {0.05f, 0, 0}, kPunchSeconds, 6, 15.f);
        panel->DelayWeekProgress(kBarDelaySeconds, [panel] {
          if (panel) panel->PlayWeekProgressAni();
        });
      }));
}

void TaskItem::ShowGetAni() {
  RightIcon->SetActive(true);
  RightIcon->localScale = glm::vec3(0.f);
  tween::Scale(*RightIcon, 1.f, kTickSeconds).Ease(Ease::OutBack);
}
