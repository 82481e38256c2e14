#include "home/tasks/panel_task.h"

#include <algorithm>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/core/time_util.h"
#include "home/tasks/task_manager.h"

namespace {
constexpr float kTickSeconds = 1.f;
constexpr int kCloseAtSeconds = 1;
// The least distance between two milestone rewards under the weekly bar.
constexpr float kMilestoneGap = 130.f;
}  // namespace

void PanelTask::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!m_Wired) {
    m_Wired = true;
    CloseBtn->AddListener([this] { CloseSelf(); });
  }
  // The stored day and week may have ended since the last look: a panel
  // opened on stale data would only shut itself again.
  TaskManager::Instance().InitActive();
  TaskManager::Instance().InitPlayData();
  SetMask(false);
  InitUI();
  StartRoutine(TimeTrack());
}

void PanelTask::InitUI() {
  TaskManager& tasks = TaskManager::Instance();
  const TaskPlayerData& data = *tasks.playerData();
  for (size_t i = 0; i < TaskItems.size(); ++i) {
    const TaskConfigData* row =
        i < data.TaskDatas.size() ? tasks.GetTaskConfigOfType(data.TaskDatas[i].Type) : nullptr;
    TaskItems[i]->GetNode().SetActive(row != nullptr);
    if (row) TaskItems[i]->Init(*this, *row);
  }
  WeekProgress->SetFillAmount(WeekFill());
  const auto& milestones = tasks.TaskWeekRewardConfigDatas();
  for (size_t i = 0; i < TaskWeekRewardItems.size(); ++i) {
    TaskWeekRewardItems[i]->GetNode().SetActive(i < milestones.size());
    if (i < milestones.size()) TaskWeekRewardItems[i]->Init(milestones[i], static_cast<int>(i));
  }
  PlaceWeekTicks();
}

void PanelTask::PlaceWeekTicks() {
  const auto& milestones = TaskManager::Instance().TaskWeekRewardConfigDatas();
  float whole = milestones.empty() ? 0.f : static_cast<float>(milestones.back().Integral_Reached);
  Node* bar = WeekTicks.empty() ? nullptr : WeekTicks.front()->Parent();
  if (!bar || whole <= 0.f) {
    for (auto& tick : WeekTicks) tick->SetActive(false);
    return;
  }
  float width = bar->RectSize().x;
  // Where each milestone is reached on the bar, from the bar's centre.
  std::vector<float> at;
  for (size_t i = 0; i < milestones.size() && i < TaskWeekRewardItems.size(); ++i)
    at.push_back((std::clamp(static_cast<float>(milestones[i].Integral_Reached) / whole, 0.f, 1.f) - 0.5f) *
                 width);
  for (size_t i = 0; i < WeekTicks.size(); ++i) {
    Node& tick = *WeekTicks[i];
    bool shown = i + 1 < milestones.size() && i < at.size();
    tick.SetActive(shown);
    if (shown) tick.localPosition.x = at[i];
  }
  // Each reward stands under its tick; where milestones crowd, they are
  // pushed apart just enough to keep a gap, and kept within the bar.
  std::vector<float> x = at;
  for (size_t i = 1; i < x.size(); ++i) x[i] = std::max(x[i], x[i - 1] + kMilestoneGap);
  if (!x.empty()) x.back() = std::min(x.back(), width / 2.f);
  for (size_t i = x.size(); i-- > 1;) x[i - 1] = std::min(x[i - 1], x[i] - kMilestoneGap);
  for (size_t i = 0; i < x.size(); ++i)
    TaskWeekRewardItems[i]->GetNode().localPosition.x = bar->localPosition.x + x[i];
}

float PanelTask::WeekFill() const {
  TaskManager& tasks = TaskManager::Instance();
  const auto& milestones = tasks.TaskWeekRewardConfigDatas();
  if (milestones.empty() || milestones.back().Integral_Reached <= 0) return 0.f;
  return std::min(1.f,
                  static_cast<float>(tasks.playerData()->WeekProgress) / milestones.back().Integral_Reached);
}

void PanelTask::SetMask(bool on) { Mask->SetActive(on); }

void PanelTask::PlayWeekProgressAni() {
  m_Fill.Stop();
  m_Fill =
      tween::Fill(*WeekProgress, WeekFill(), kBarSeconds).OnComplete(*this, [this] { GrantNextMilestone(); });
}

// Each reached milestone is granted and shown in turn: the next one waits
// for the previous pop-up to close, so none shares a pop-up with another.
void PanelTask::GrantNextMilestone() {
  Ref<PanelTask> self(this);
  for (const Ref<TaskWeekRewardItem>& item : TaskWeekRewardItems) {
    if (!item->GetNode().ActiveSelf()) continue;
    // The next pop-up opens once this one has really closed, so the two
    // never share one dialog.
    if (item->RefreshGet([self] {
          if (self) self->DelayWeekProgress(0.f, [self] { self->GrantNextMilestone(); });
        }))
      return;
  }
  SetMask(false);
}

Routine PanelTask::TimeTrack() {
  TaskManager& tasks = TaskManager::Instance();
  while (true) {
    int day = tasks.TaskRemainTime(), week = tasks.TaskWeekRemainTime();
    if (day <= kCloseAtSeconds || week <= kCloseAtSeconds) {
      tasks.InitPlayData();
      CloseSelf();
      co_return;
    }
    TaskTimeTxt->SetText("Time left: " + TimeUtil::SecondsToString(day, true));
    TaskWeekTimeTxt->SetText(TimeUtil::SecondsToString(week, true));
    co_await RealSeconds(kTickSeconds);
  }
}
