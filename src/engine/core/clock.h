#pragma once
// The clocks that game code reads: game time (advanced by frames), real time
// (monotonic seconds since start), and the device's UTC and local calendar
// time. All can be driven: the test driver runs them virtually, a test sets
// them. The local zone is the process's (TZ).
#include <cstdint>

#include "engine/core/date_time.h"

class Clock {
 public:
  // The device's two monotonic counters, in seconds from any start: one that
  // stands still while the device sleeps, one that keeps counting. Tests
  // replace them to stand for a sleep.
  struct Counters {
    double (*awake)() = nullptr;
    double (*withSleep)() = nullptr;
  };

  static Clock& Get();

  // Virtual clocks advance only through Advance/Skip; real ones follow the
  // system clocks (with any shift applied).
  void SetVirtual(bool isVirtual, DateTime utcStart = {});
  bool IsVirtual() const { return m_Virtual; }

  double GameTime() const { return m_GameTime; }  // seconds of frames run
  double RealTime() const;                        // monotonic seconds awake
  // Monotonic seconds that go on counting while the device sleeps: what a
  // clock anchored once must add to stay right after a suspend. Virtual, it
  // is real time, which `Skip` moves as a sleep.
  double RealTimeWithSleep() const;
  // The system's counters, or the given ones (both or neither).
  void SetCounters(Counters counters);
  DateTime UtcNow() const;
  DateTime LocalNow() const;
  int64_t LocalOffsetSeconds() const;  // local - UTC at UtcNow()

  // A frame of `dt` seconds: game, real and device time all move.
  void AdvanceFrame(double dt);
  // While held, frames move real and device time but not game time: a
  // full-screen outside screen (an ad, a store sheet) stops the game as the
  // phone would. Holds nest; each Hold(true) needs its Hold(false).
  void HoldGameTime(bool hold) { m_Holds += hold ? 1 : (m_Holds > 0 ? -1 : 0); }
  bool GameTimeHeld() const { return m_Holds > 0; }
  // Real time passes without frames (the phone sleeps).
  void Skip(double seconds);
  // The user moves the device clock alone (may be negative).
  void ShiftDevice(double seconds) { m_DeviceShift += seconds; }

 private:
  Counters m_Counters;
  double m_AwakeStart = 0, m_WithSleepStart = 0;
  bool m_Virtual = false;
  double m_GameTime = 0;
  double m_VirtualReal = 0;
  DateTime m_VirtualUtcStart;
  double m_DeviceShift = 0;
  int m_Holds = 0;
};
