/*
 * Shows one task in one of three states and runs its claim. Init picks the state from the stored
 * record and the config row. A claim is granted first and shown afterwards: the reward pop-up's
 * callbacks turn the card to claimed and start the panel's bar, which goes on to the milestones.
 * OnFrame and OnRewardBtnClick share m_PressHid to decide whether a click opens the reward bubble.
 */
#include "home/tasks/task_item.h"

#include <fmt/format.h>

#include "engine/ui/pointer_input.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_get_reward.h"
#include "home/prop_icon.h"
#include "home/tasks/panel_task.h"
#include "home/tasks/task_manager.h"

namespace {
constexpr float kTickSeconds = 0.3f;
constexpr float kBarDelaySeconds = 1.f;
constexpr float kPunchSeconds = 0.5f;
}  // namespace

// Gives a fmt pattern, not the finished text: callers put the target in for {0}, so a target of 5
// gives "Passed 5 levels". The patterns are parsed at run time, so a malformed one is not caught
// when building.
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
  // Reached by a value outside the enum; it keeps the {0} so that callers can format it alike.
  return "xxx {0}";
}

void TaskItem::Init(PanelTask& panel, const TaskConfigData& row) {
  // Init runs again on later openings of the panel; a second set of listeners would toggle the
  // bubble twice per click.
  if (!m_Wired) {
    m_Wired = true;
    FinishTaskBtn->AddListener([this] { OnFnishBtnClick(); });
    UnderwayRewardBtn->AddListener([this] { OnRewardBtnClick(); });
    GetAwardRewardBtn->AddListener([this] { OnRewardBtnClick(); });
  }
  taskPanel = Ref<PanelTask>(&panel);
  config = row;
  const TaskData* task = TaskManager::Instance().GetTaskPlayerData(row.Task_Name);
  playerTaskData = task ? *task : TaskData{.Type = row.Task_Name};
  // All three groups go off first, as the card may still show the state of an earlier Init.
  UnderwayObj->SetActive(false);
  GetAwardObj->SetActive(false);
  FinishedObj->SetActive(false);
  // The same test as in OnFnishBtnClick, so the claim button is shown just when a claim would
  // pass. A task without a record shows as under way with progress 0.
  if (!task || task->Progress != row.Conditions) {
    RefreshUnderwayObj();
  } else if (task->IsGet) {
    RefreshFinishedObj(false);
  } else {
    m_GetAwardNameTxt->SetText(fmt::format(fmt::runtime(GetName(row.Task_Name)), row.Conditions));
    RefreshGetAwardObj(true);
  }
  m_TaskRewardPreview->Init(row.RewardList);
}

void TaskItem::RefreshUnderwayObj() {
  const TaskData* task = TaskManager::Instance().GetTaskPlayerData(config.Task_Name);
  int progress = task ? task->Progress : 0;
  UnderwayObj->SetActive(true);
  UnderwayNameTxt->SetText(fmt::format(fmt::runtime(GetName(config.Task_Name)), config.Conditions));
  // 2 of 5 fills 0.4; a target of 0 leaves the bar empty instead of dividing by zero.
  ProgressSlider->SetFillAmount(config.Conditions > 0 ? static_cast<float>(progress) / config.Conditions
                                                      : 0.f);
  ProgressTxt->SetText(fmt::format("{0}/{1}", progress, config.Conditions));
}

void TaskItem::RefreshFinishedObj(bool animate) {
  FinishedObj->SetActive(true);
  FinishedNameTxt->SetText(fmt::format(fmt::runtime(GetName(config.Task_Name)), config.Conditions));
  RightIcon->SetActive(true);
  if (!animate) {
    // Set back to full size, since an animated call starts the tick from 0.
    RightIcon->localScale = glm::vec3(1.f);
    return;
  }
  RightIcon->localScale = glm::vec3(0.f);
  tween::Scale(*RightIcon, 1.f, kTickSeconds).Ease(Ease::OutBack);
}

void TaskItem::OnRewardBtnClick() {
  // The press behind this click has already closed the bubble in OnFrame, so the click is used up
  // here. Each new press sets the flag afresh, so one left over from a press elsewhere does not
  // swallow a later click.
  if (m_PressHid) {
    m_PressHid = false;
    return;
  }
  if (m_TaskRewardPreview->IsShow())
    m_TaskRewardPreview->PlayHideAni();
  else
    m_TaskRewardPreview->PlayShowAni();
}

void TaskItem::OnFrame(float) {
  bool down = input::IsDown();
  // True only in the frame the press begins; a held finger does not count again.
  bool pressed = down && !m_WasDown;
  m_WasDown = down;
  if (!pressed) return;
  // Any new press closes an open bubble; a press on the reward button is
  // told so that its click does not open it again.
  m_PressHid = m_TaskRewardPreview->IsShow();
  m_TaskRewardPreview->PlayHideAni();
}

void TaskItem::OnFnishBtnClick() {
  TaskManager& tasks = TaskManager::Instance();
  const TaskData* task = tasks.GetTaskPlayerData(config.Task_Name);
  // The record is read anew, as it may have changed since Init.
  if (!task || task->IsGet || task->Progress != config.Conditions) return;
  // Granted before anything is shown, so closing the panel midway cuts short the show and not the
  // claim.
  tasks.FinishTask(config.Task_Name);
  // The mask stays until GrantNextMilestone finds no further milestone to show.
  taskPanel->SetMask(true);
  // The callbacks run later, when card or panel may be gone or closing, so each tests its
  // references first.
  Ref<TaskItem> self(this);
  Ref<PanelTask> panel = taskPanel;
  UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(
      config.RewardList, GetAwardRewardBtn->GetNode().WorldPosition(), panel->WeekPointsIcon->WorldPosition(),
      [self, panel] {
        if (self && panel && !panel->IsClosing()) self->ShowGetAni();
      },
      [panel] {
        if (!panel || panel->IsClosing()) return;
        // The points icon punches for half a second; the bar starts one second after the punch
        // begins.
        tween::Punch(*panel->WeekPointsIcon, tween::Property::Scale, {0.05f, 0, 0}, kPunchSeconds, 6, 15.f);
        panel->DelayWeekProgress(kBarDelaySeconds, [panel] {
          if (panel) panel->PlayWeekProgressAni();
        });
      }));
}

void TaskItem::ShowGetAni() {
  m_TaskRewardPreview->PlayHideAni();
  GetAwardObj->SetActive(false);
  RefreshFinishedObj(true);
}
