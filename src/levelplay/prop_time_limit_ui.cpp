/*
 * Counts down to an end moment by working out the time left afresh from TimeCenter at each event,
 * so a missed event causes no drift. StartTimeLimit sets the end and shows the node, and the
 * events then drive TimeRefresh until it hides the node and runs FinishAction.
 */
#include "levelplay/prop_time_limit_ui.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_center.h"
#include "framework/core/util_time.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kTimeSize = 34.f, kCenterTimeSize = 48.f;
constexpr float kTimeY = -118.f;
}  // namespace

PropTimeLimitUI& PropTimeLimitUI::Build(Node& parent) {
  Node& root = kit::Place(parent, "TimeLimitUI", 0, 0, {200, 200});
  auto& self = root.Add<PropTimeLimitUI>();
  self.TimeText = Ref<Text>(kit::Label(root, "", {.size = kTimeSize, .y = kTimeY, .box = {200, 0}}));
  self.CenterTimeText = Ref<Text>(kit::Label(
      root, "", {.size = kCenterTimeSize, .color = kit::look::kWhite, .outline = true, .box = {190, 0}}));
  root.SetActive(false);
  return self;
}

void PropTimeLimitUI::OnEnable() {
  EventManager::Instance().RegisterEvent(events::UpdateTimeBySeconds, this, nullptr,
                                         [this](const EventInfo&) { TimeRefreshEvent(); });
}

// A hidden countdown gets no events; OnEnable registers it again when the node is shown.
void PropTimeLimitUI::OnDisable() {
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(events::UpdateTimeBySeconds, this, nullptr);
}

void PropTimeLimitUI::OnDestroy() {
  _startTimeLimit = false;
  OnDisable();
}

void PropTimeLimitUI::StartTimeLimit(DateTime end) {
  _endDateTime = end;
  _startTimeLimit = true;
  GetNode().SetActive(true);
  // Comes last, because an end long past makes TimeRefresh clear the flag and hide the node again.
  TimeRefresh();
}

void PropTimeLimitUI::TimeRefresh() {
  const double left = _endDateTime.SecondsSince(TimeCenter::Instance().Now());
  // With 4.2 seconds left n is 5; one second after the end it is 0, and two seconds after it -1.
  const int n = static_cast<int>(std::trunc(left)) + 1;
  if (n < 0) {
    // Hiding first lets FinishAction start a new countdown that stays visible.
    GoneUI();
    if (FinishAction) FinishAction();
    return;
  }
  const std::string text = Dorvane::Util::ToTimeFormat(n);
  if (TimeText) TimeText->SetText(text);
  if (CenterTimeText) CenterTimeText->SetText(text);
}

void PropTimeLimitUI::TimeRefreshEvent() {
  if (_startTimeLimit) TimeRefresh();
}

void PropTimeLimitUI::GoneUI() {
  _startTimeLimit = false;
  GetNode().SetActive(false);
}

// Both texts get the same string at each refresh, so switching needs no redraw.
void PropTimeLimitUI::SetSelect(bool selected) {
  if (TimeText) TimeText->GetNode().SetActive(selected);
  if (CenterTimeText) CenterTimeText->GetNode().SetActive(!selected);
}
