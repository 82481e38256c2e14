#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace {
double SteadySeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

Clock& Clock::Get() {
  static Clock clock;
  return clock;
}

void Clock::SetVirtual(bool isVirtual, DateTime utcStart) {
  m_Virtual = isVirtual;
  m_VirtualUtcStart = utcStart;
  m_VirtualReal = 0;
}

double Clock::RealTime() const { return m_Virtual ? m_VirtualReal : SteadySeconds(); }

DateTime Clock::UtcNow() const {
  if (m_Virtual) return m_VirtualUtcStart.AddSeconds(m_VirtualReal + m_DeviceShift);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  double secs = std::chrono::duration<double>(now).count();
  return DateTime::FromUnixSeconds(secs + m_DeviceShift);
}

int64_t Clock::LocalOffsetSeconds() const {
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
  if (m_Virtual) m_VirtualReal += seconds;
}
