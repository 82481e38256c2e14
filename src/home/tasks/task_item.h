#pragma once
// One of today's tasks in the task panel: its text and progress while under
// way, a claim button once complete, a tick once claimed. The claim grants
// through the task manager and then lets the panel fill its points bar.
// Built and owned by PanelTask.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "home/tasks/task_config_data.h"
#include "home/tasks/task_reward_preview.h"

class PanelTask;

class TaskItem : public Component {
 public:
  // Three groups, one shown at a time: under way, complete, claimed.
  Ref<Node> UnderwayObj;
  Ref<Text> UnderwayNameTxt;
  Ref<Image> ProgressSlider;
  Ref<Text> ProgressTxt;
  Ref<ButtonTouchEffect> UnderwayRewardBtn;  // opens the reward bubble
  Ref<Node> GetAwardObj;
  Ref<ButtonTouchEffect> FinishTaskBtn;
  Ref<ButtonTouchEffect> GetAwardRewardBtn;  // the bubble; the claim flies from here
  Ref<Node> FinishedObj;
  Ref<Text> FinishedNameTxt;
  Ref<Node> RightIcon;
  Ref<TaskRewardPreview> m_TaskRewardPreview;

  static TaskItem& Build(Node& parent, int index);
  static std::string GetName(TaskType type);
  void Init(PanelTask& panel, const TaskConfigData& config);
  void OnFnishBtnClick();
  void RefreshUnderwayObj();
  void RefreshFinishedObj(bool animate);
  void RefreshGetAwardObj(bool show) { GetAwardObj->SetActive(show); }
  void ShowGetAni();
  void OnRewardBtnClick();
  void OnFrame(float dt) override;

 private:
  Ref<PanelTask> taskPanel;
  TaskConfigData config;
  TaskData playerTaskData;  // the task's record as Init found it
  Ref<Text> m_GetAwardNameTxt;
  bool m_Wired = false;
  bool m_WasDown = false;
  // The press that hid the bubble must not reopen it from its button.
  bool m_PressHid = false;
};
