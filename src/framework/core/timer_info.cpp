/*
 * Counts records down in one shared routine that runs only while records are listed. A new record
 * waits in a second list until the next pass moves it over, so callbacks can add records during a
 * pass. Stopping a record only clears its flag and a later pass drops it; with both lists empty
 * the routine ends until the next add.
 */
#include "framework/core/timer_info.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/time_center.h"

namespace {
double SecondsLeft(const TimerInfo& info, DateTime now) { return info.m_EndTime.SecondsSince(now); }
}  // namespace

bool TimerManager::Listed(const TimerInfo* info) const {
  auto same = [info](const std::shared_ptr<TimerInfo>& t) { return t.get() == info; };
  return std::ranges::any_of(m_TaskList, same) || std::ranges::any_of(m_PreTaskList, same);
}

void TimerManager::AddTimer(const std::shared_ptr<TimerInfo>& info) {
  if (!info) return;
  if (info->m_EndTime == DateTime{}) {
    logging::Error("time error!");
    return;
  }
  DateTime now = TimeCenter::Instance().Now();
  if (info->m_EndTime < now || Listed(info.get())) return;
  info->m_Enable = true;
  // The first call comes at once, without waiting for a pass.
  if (info->m_SecondAction) info->m_SecondAction(SecondsLeft(*info, now), info->m_Value);
  m_PreTaskList.push_back(info);
  if (m_StartLoop) return;
  m_StartLoop = true;
  StartRoutine(Loop());
}

void TimerManager::StopAll() {
  for (auto& t : m_TaskList) t->m_Enable = false;
  // These stay listed but disabled: Loop moves them over, skips them and drops them a pass later.
  for (auto& t : m_PreTaskList) t->m_Enable = false;
  m_TaskList.clear();
}

void TimerManager::Tick(TimerInfo& info, DateTime now) {
  if (info.m_EndTime > now) {
    if (info.m_SecondAction) info.m_SecondAction(SecondsLeft(info, now), info.m_Value);
    return;
  }
  // Cleared first, so the end callback sees its record as stopped.
  info.m_Enable = false;
  if (info.m_EndAction) info.m_EndAction(info.m_Value, info);
}

Routine TimerManager::Loop() {
  for (bool first = true;; first = false) {
    co_await Seconds(kTickSeconds);
    if (!first) std::erase_if(m_TaskList, [](const auto& t) { return !t->m_Enable; });
    if (m_TaskList.empty() && m_PreTaskList.empty()) break;
    for (auto& t : m_PreTaskList) m_TaskList.push_back(std::move(t));
    m_PreTaskList.clear();
    DateTime now = TimeCenter::Instance().Now();
    // A callback may add records; walk a copy so that they wait a pass.
    for (const auto& t : std::vector(m_TaskList))
      if (t->m_Enable) Tick(*t, now);
  }
  m_StartLoop = false;
}
