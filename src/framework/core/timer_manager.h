#pragma once
// Repeating timers keyed by their callback (an owner and the operation it
// runs), for the once-a-second countdowns of the home screen and the live
// features. The level-flow manager ticks it once per frame with real time.
// A timer fires at most once per tick; timers added during a tick start at
// the next one, so callbacks may add and remove timers freely.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Dorvane {

struct TimerKey {
  const void* owner = nullptr;
  const void* operation = nullptr;
  friend bool operator==(const TimerKey&, const TimerKey&) = default;
};

struct TimerListener {
  float elapsed = 0;
  TimerKey key;
  std::function<void()> onTime;
  std::shared_ptr<detail::Liveness> ownerAlive;  // null: unowned
  float interval = 0;
  int repeat = 0;  // 0 or less: no limit
  bool isDelete = false;

  // Advances by dt and maybe fires; true when finished.
  bool Timer(float dt);
  // Fires outside a tick: a failing callback is logged and the timer marked
  // to be taken out.
  void Update();
  void Clear() { *this = TimerListener{}; }
};

class TimerManager {
 public:
  static constexpr int MAX_TIMERS_NUM = 100;
  static constexpr float kLongPauseSeconds = 60.f;
  static constexpr double kSlowTickSeconds = 3.0;

  static TimerManager& Instance();
  static void Clear();

  // Replaces a pending timer of the same key. The callback is skipped once
  // `owner` is gone.
  TimerKey Add(float interval, int repeat, const Tracked* owner, const void* operation,
               std::function<void()> fn);
  void Remove(TimerKey key);
  void Update(float dt);

  size_t RunningCount() const { return times.size(); }
  size_t PendingCount() const { return _pendingDict.size(); }
  const TimerListener* Find(TimerKey key) const;

 private:
  using Entry = std::unique_ptr<TimerListener>;
  static Entry* FindIn(std::vector<Entry>& list, TimerKey key);

  std::vector<Entry> times;  // kept in insertion order
  std::vector<Entry> _pendingDict;
  std::deque<Entry> _timerListenerPool;
  std::vector<size_t> _removeList;  // places in `times` that finished this tick
};

}  // namespace Dorvane
