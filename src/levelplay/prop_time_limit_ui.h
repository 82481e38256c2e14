#pragma once
// The countdown of a time-limited free booster on its button: the time left
// to an end time, shown large in the middle, or small while the booster is
// selected. It counts once a second on the per-second tick; when the end
// has passed it hides and says so. No booster is time-limited yet.
#include <functional>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Text;

class PropTimeLimitUI : public Component {
 public:
  Ref<Text> TimeText, CenterTimeText;
  std::function<void()> FinishAction;

  void StartTimeLimit(DateTime end);
  void TimeRefresh();
  void TimeRefreshEvent();
  void GoneUI();
  void SetSelect(bool selected);
  bool Started() const { return _startTimeLimit; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  DateTime _endDateTime;
  bool _startTimeLimit = false;
};
