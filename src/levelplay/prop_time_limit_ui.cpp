#include "levelplay/prop_time_limit_ui.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_center.h"
#include "framework/core/util.h"

void PropTimeLimitUI::OnEnable() {
  EventManager& bus = EventManager::Instance();
  bus.RemoveEvent(events::UpdateTimeBySeconds, this, nullptr);
  bus.RegisterEvent(events::UpdateTimeBySeconds, this, nullptr,
                    [this](const EventInfo&) { TimeRefreshEvent(); });
}

void PropTimeLimitUI::OnDestroy() {
  _startTimeLimit = false;
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void PropTimeLimitUI::StartTimeLimit(DateTime end) {
  _endDateTime = end;
  _startTimeLimit = true;
  GetNode().SetActive(true);
  TimeRefresh();
}

void PropTimeLimitUI::TimeRefresh() {
  // Whole seconds to the end, cut toward zero, and one more.
  int left = static_cast<int>(std::trunc(_endDateTime.SecondsSince(TimeCenter::Instance().Now()))) + 1;
  if (left < 0) {
    GoneUI();
    if (FinishAction) FinishAction();
    return;
  }
  std::string shown = Dorvane::Util::ToTimeFormat(left);
  if (TimeText) TimeText->SetText(shown);
  if (CenterTimeText) CenterTimeText->SetText(shown);
}

void PropTimeLimitUI::TimeRefreshEvent() {
  if (_startTimeLimit) TimeRefresh();
}

void PropTimeLimitUI::GoneUI() {
  _startTimeLimit = false;
  GetNode().SetActive(false);
}

void PropTimeLimitUI::SetSelect(bool selected) {
  if (TimeText) TimeText->GetNode().SetActive(selected);
  if (CenterTimeText) CenterTimeText->GetNode().SetActive(!selected);
}
