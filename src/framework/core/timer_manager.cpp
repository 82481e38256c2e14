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

void TimerManager::Clear() { Slot().reset(); }

TimerManager::Entry* TimerManager::FindIn(std::vector<Entry>& list, TimerKey key) {
  for (Entry& e : list)
    if (e->key == key) return &e;
  return nullptr;
}

const TimerListener* TimerManager::Find(TimerKey key) const {
  for (const Entry& e : m_Times)
    if (e->key == key) return e.get();
  return nullptr;
}

TimerKey TimerManager::Add(float interval, int repeat, const Tracked* owner, const void* operation,
                           std::function<void()> fn) {
  Entry timer;
  if (!m_Pool.empty()) {
    timer = std::move(m_Pool.back());
    m_Pool.pop_back();
    timer->Clear();
  } else {
    timer = std::make_unique<TimerListener>();
  }
  timer->key = {owner, operation};
  timer->onTime = std::move(fn);
  timer->ownerAlive = owner ? owner->Liveness() : nullptr;
  timer->interval = interval;
  timer->repeat = repeat;
  if (Entry* pending = FindIn(m_Pending, timer->key))
    *pending = std::move(timer);
  else
    m_Pending.push_back(std::move(timer));
  return {owner, operation};
}

void TimerManager::Remove(TimerKey key) {
  if (!key.owner && !key.operation) return;
  std::erase_if(m_Pending, [&](const Entry& e) { return e->key == key; });
  if (Entry* running = FindIn(m_Times, key)) (*running)->isDelete = true;
}

void TimerManager::Update(float dt) {
  double started = Clock::Get().RealTime();
  if (dt > kLongPauseSeconds) logging::Info("[TimerManager]Update: Start update timer after a long pause");
  if (!m_Pending.empty()) {
    for (Entry& timer : m_Pending) {
      if (Entry* running = FindIn(m_Times, timer->key))
        *running = std::move(timer);
      else
        m_Times.push_back(std::move(timer));
    }
    m_Pending.clear();
    if (m_Times.size() > MAX_TIMERS_NUM)
      logging::Error("[TimerManager]Update: Alert! Too much timers running! Current number = {}",
                     m_Times.size());
  }
  // A callback's failure ends the tick and reaches the caller.
  size_t count = m_Times.size();
  std::vector<size_t> done;
  for (size_t i = 0; i < count; ++i)
    if (m_Times[i]->Timer(dt)) done.push_back(i);
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    m_Pool.push_back(std::move(m_Times[*it]));
    m_Times.erase(m_Times.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  double took = Clock::Get().RealTime() - started;
  if (took > kSlowTickSeconds) logging::Warn("[TimerManager]Update: Long Pause({} secs)!", took);
  if (dt > kLongPauseSeconds) logging::Info("[TimerManager]Update: End update timer after a long pause");
}

}  // namespace Dorvane
