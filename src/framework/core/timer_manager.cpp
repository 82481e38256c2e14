/*
 * Runs keyed, repeating callbacks from one shared manager. Add puts a timer in _pendingDict; the
 * next Update moves it into times, advances it there and, once it is finished, retires it to a
 * pool from which Add takes its next listener. Because callbacks run while Update walks times, Add
 * and Remove never resize that list: one touches the pending list, the other only marks a running
 * entry.
 */
#include "framework/core/timer_manager.h"

#include <cmath>
#include <exception>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Dorvane {
namespace {
std::unique_ptr<TimerManager>& Slot() {
  static std::unique_ptr<TimerManager> instance;
  return instance;
}
}  // namespace

bool TimerListener::Timer(float dt) {
  if (isDelete) return true;
  if (ownerAlive && !ownerAlive->alive) return true;
  elapsed += dt;
  if (elapsed >= interval) {
    onTime();
    // A long dt gives one call but uses up every interval it covers: with interval 1, elapsed 3.5
    // and repeat 5, n is 3, which leaves elapsed 0.5 and repeat 2. A zero interval can't be
    // divided by, so it counts as one firing.
    int n = interval > 0 ? static_cast<int>(elapsed / interval) : 1;
    elapsed -= static_cast<float>(n) * interval;
    if (repeat > 0) {
      repeat -= n;
      if (repeat <= 0) isDelete = true;
    }
  }
  return isDelete;
}

void TimerListener::Update() {
  try {
    if (onTime) onTime();
  } catch (const std::exception& e) {
    logging::Error("[TimerListener]Update: Will delete this listener, Exception: {}", e.what());
    isDelete = true;
  }
}

TimerManager& TimerManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<TimerManager>();
  return *Slot();
}

// Destroys the instance with all its timers, so references from Instance() end here; the next
// Instance() call builds an empty manager.
void TimerManager::Clear() { Slot().reset(); }

TimerManager::Entry* TimerManager::FindIn(std::vector<Entry>& list, TimerKey key) {
  for (Entry& e : list)
    if (e->key == key) return &e;
  return nullptr;
}

const TimerListener* TimerManager::Find(TimerKey key) const {
  for (const Entry& e : times)
    if (e->key == key) return e.get();
  return nullptr;
}

TimerKey TimerManager::Add(float interval, int repeat, const Tracked* owner, const void* operation,
                           std::function<void()> fn) {
  Entry timer;
  if (!_timerListenerPool.empty()) {
    timer = std::move(_timerListenerPool.back());
    _timerListenerPool.pop_back();
    timer->Clear();
  } else {
    timer = std::make_unique<TimerListener>();
  }
  timer->key = {owner, operation};
  timer->onTime = std::move(fn);
  timer->ownerAlive = owner ? owner->Liveness() : nullptr;
  timer->interval = interval;
  timer->repeat = repeat;
  if (Entry* pending = FindIn(_pendingDict, timer->key))
    *pending = std::move(timer);
  else
    _pendingDict.push_back(std::move(timer));
  return {owner, operation};
}

void TimerManager::Remove(TimerKey key) {
  if (!key.owner && !key.operation) return;
  std::erase_if(_pendingDict, [&](const Entry& e) { return e->key == key; });
  // Only marked, as Update may be walking times; Timer then returns true without firing.
  if (Entry* running = FindIn(times, key)) (*running)->isDelete = true;
}

void TimerManager::Update(float dt) {
  double started = Clock::Get().RealTime();
  if (dt > kLongPauseSeconds) logging::Info("[TimerManager]Update: Start update timer after a long pause");
  if (!_pendingDict.empty()) {
    for (Entry& timer : _pendingDict) {
      // A pending timer takes the place of a running one with the same key, and its elapsed time
      // starts again from zero.
      if (Entry* running = FindIn(times, timer->key))
        *running = std::move(timer);
      else
        times.push_back(std::move(timer));
    }
    _pendingDict.clear();
    if (times.size() > MAX_TIMERS_NUM)
      logging::Error("[TimerManager]Update: Alert! Too much timers running! Current number = {}",
                     times.size());
  }
  // A callback's failure ends the tick and reaches the caller.
  _removeList.clear();
  size_t count = times.size();
  for (size_t i = 0; i < count; ++i)
    if (times[i]->Timer(dt)) _removeList.push_back(i);
  // Goes from the back so that earlier places stay valid: with 1 and 3 finished, erasing 3 leaves
  // 1 where it was.
  for (auto it = _removeList.rbegin(); it != _removeList.rend(); ++it) {
    _timerListenerPool.push_back(std::move(times[*it]));
    times.erase(times.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  double took = Clock::Get().RealTime() - started;
  if (took > kSlowTickSeconds) logging::Warn("[TimerManager]Update: Long Pause({} secs)!", took);
  if (dt > kLongPauseSeconds) logging::Info("[TimerManager]Update: End update timer after a long pause");
}

}  // namespace Dorvane
