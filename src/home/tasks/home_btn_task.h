#pragma once
// The task entry on the home screen: opens the task panel, counts the tasks
// ready to claim on its red point, and draws the next day's tasks when the
// task day ends while home is on screen. Built into the home screen's task
// slot; lives and dies with it.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

class HomeBtnTask : public Component {
 public:
  Ref<ButtonTouchEffect> Btn;
  Ref<Node> RedPointObj;
  Ref<Text> RedPointTxt;
  bool IsHaveRedPoint = false;

  static HomeBtnTask& Build(Node& slot);

  void OnStart() override;
  void OnDestroy() override;
  void RefreshRedPoint();

 private:
  void OnBtnClick();
  Routine TimeTrack();
};
