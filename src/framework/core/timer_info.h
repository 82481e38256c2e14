#pragma once
// End-time countdowns on the server clock: a TimerInfo record names an end
// time, a callback for each second left and one for the end. The game's
// countdown service (TimerManager, outside the Dorvane namespace) calls them
// once per second of game time until the end passes or the record is
// stopped. Callers keep their records and may stop them at any time.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"
#include "framework/core/singleton.h"

struct TimerInfo {
  bool m_Enable = false;
  DateTime m_EndTime;
  // Seconds left and the record's value.
  std::function<void(double, const std::any&)> m_SecondAction;
  std::function<void(const std::any&, TimerInfo&)> m_EndAction;
  std::any m_Value;
};

class TimerManager : public MonoSingleton<TimerManager> {
 public:
  static constexpr float kTickSeconds = 1.f;

  // Starts counting a record down. A missing record, one without an end
  // time, one already over and one already counting are passed over.
  void AddTimer(const std::shared_ptr<TimerInfo>& info);
  void StopTimer(TimerInfo& info) { info.m_Enable = false; }
  void StopAll();

  bool Running() const { return m_StartLoop; }
  size_t Count() const { return m_TaskList.size() + m_PreTaskList.size(); }

 private:
  bool Listed(const TimerInfo* info) const;
  Routine Loop();
  void Tick(TimerInfo& info, DateTime now);

  std::vector<std::shared_ptr<TimerInfo>> m_TaskList;
  std::vector<std::shared_ptr<TimerInfo>> m_PreTaskList;
  bool m_StartLoop = false;
};
