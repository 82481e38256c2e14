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

class PanelTask;

class TaskItem : public Component {
 public:
  Ref<Text> NameTxt;
  Ref<Image> ProgressFill;
  Ref<Text> ProgressTxt;
  Ref<Node> ProgressObj;
  Ref<ButtonTouchEffect> FinishTaskBtn;
  Ref<Node> RightIcon;
  Ref<Node> RewardParent;

  static TaskItem& Build(Node& parent, int index);
  static std::string GetName(TaskType type);
  void Init(PanelTask& panel, const TaskConfigData& config);
  void OnFnishBtnClick();
  void ShowGetAni();

 private:
  void ShowRewards();

  Ref<PanelTask> taskPanel;
  TaskConfigData config;
  bool m_Wired = false;
};
