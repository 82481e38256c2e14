/*
 * Keeps the task badge in step with the task manager: it is counted at start, on each
 * RefreshTaskRedPoint event and after a new day's draw.
 */
#include "home/tasks/home_btn_task.h"

#include <string>

#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/tasks/panel_task.h"
#include "home/tasks/task_manager.h"

namespace {
constexpr float kTickSeconds = 1.f;
const int kRedPointKey = 0;
}  // namespace

void HomeBtnTask::OnStart() {
  Btn->AddListener([this] { OnBtnClick(); });
  RefreshRedPoint();
  EventManager::Instance().RegisterEvent(events::RefreshTaskRedPoint, this, &kRedPointKey,
                                         [this](const EventInfo&) { RefreshRedPoint(); });
  StartRoutine(TimeTrack());
}

void HomeBtnTask::OnDestroy() {
  // The registered callback holds this, so it must go when the button does. At shutdown the event
  // manager may already be gone, hence the check.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void HomeBtnTask::OnBtnClick() { UIManager::Instance().ShowUI<PanelTask>(); }

void HomeBtnTask::RefreshRedPoint() {
  int count = TaskManager::Instance().GetRedPointNum();
  IsHaveRedPoint = count > 0;
  RedPointObj->SetActive(IsHaveRedPoint);
  if (IsHaveRedPoint) RedPointTxt->SetText(std::to_string(count));
  // Sent after IsHaveRedPoint is set, so that a listener reading it finds the new state.
  EventManager::Instance().TriggerEvent(events::RefreshHomeIconAni);
}

// The task day can end while the player sits on the home screen.
Routine HomeBtnTask::TimeTrack() {
  while (true) {
    co_await RealSeconds(kTickSeconds);
    if (TaskManager::Instance().TaskRemainTime() > 0) continue;
    // The draw comes before the recount, or the badge would still count the old day's tasks.
    TaskManager::Instance().InitPlayData();
    RefreshRedPoint();
  }
}
