/*
 * Answers time queries either from the system's counters or from a virtual time that moves only
 * when told to. Real readings are differences from the starts stored by SetCounters, so they begin
 * near zero. UTC adds the device shift in both modes, and local time is derived from UTC.
 */
#include "engine/core/clock.h"

#include <time.h>
#include <chrono>
#include <ctime>

namespace {
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CLOCK_BOOTTIME counts the time suspended as well; CLOCK_MONOTONIC (the
// steady clock) does not.
double BootSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_BOOTTIME, &t) != 0) return SteadySeconds();
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace

Clock& Clock::Get() {
  static Clock clock = [] {
    Clock c;
    c.SetCounters({});
    return c;
  }();
  return clock;
}

void Clock::SetCounters(Counters counters) {
  // One missing counter discards the other too, so a given counter is not paired with a system
  // one.
  m_Counters = counters.awake && counters.withSleep ? counters : Counters{SteadySeconds, BootSeconds};
  m_AwakeStart = m_Counters.awake();
  m_WithSleepStart = m_Counters.withSleep();
}

void Clock::SetVirtual(bool isVirtual, DateTime utcStart) {
  m_Virtual = isVirtual;
  m_VirtualUtcStart = utcStart;
  // Only virtual time restarts; game time and the device shift carry over.
  m_VirtualReal = 0;
}

double Clock::RealTime() const { return m_Virtual ? m_VirtualReal : m_Counters.awake() - m_AwakeStart; }

double Clock::RealTimeWithSleep() const {
  return m_Virtual ? m_VirtualReal : m_Counters.withSleep() - m_WithSleepStart;
}

DateTime Clock::UtcNow() const {
  if (m_Virtual) return m_VirtualUtcStart.AddSeconds(m_VirtualReal + m_DeviceShift);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  double secs = std::chrono::duration<double>(now).count();
  return DateTime::FromUnixSeconds(secs + m_DeviceShift);
}

int64_t Clock::LocalOffsetSeconds() const {
  // The offset is looked up for the shifted or virtual moment, so daylight saving follows that
  // date.
  std::time_t t = static_cast<std::time_t>(UtcNow().ToUnixSeconds());
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

DateTime Clock::LocalNow() const { return UtcNow().AddSeconds(static_cast<double>(LocalOffsetSeconds())); }

void Clock::AdvanceFrame(double dt) {
  if (m_Holds == 0) m_GameTime += dt;
  if (m_Virtual) m_VirtualReal += dt;
}

void Clock::Skip(double seconds) {
  // On real clocks this does nothing.
  if (m_Virtual) m_VirtualReal += seconds;
}
