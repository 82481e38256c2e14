#pragma once
// The countdown of a time-limited free booster, on its button: the time left
// to an end moment, shown big over the button or small when the booster is
// selected. Each "UpdateTimeBySeconds" redraws it; when the end has passed it
// hides and tells its button. No booster is time-limited yet, so it stays
// hidden.
#include <functional>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Text;

class PropTimeLimitUI : public Component {
 public:
  Ref<Text> TimeText, CenterTimeText;
  std::function<void()> FinishAction;

  static PropTimeLimitUI& Build(Node& parent);

  void StartTimeLimit(DateTime end);
  void TimeRefresh();
  void TimeRefreshEvent();
  void GoneUI();
  void SetSelect(bool selected);
  bool Started() const { return _startTimeLimit; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  DateTime _endDateTime;
  bool _startTimeLimit = false;
};
