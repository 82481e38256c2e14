#pragma once
// How a port answers, read from the outcomes at each call: at once (a frame
// later), slowly, never, or with a failure.
#include <functional>
#include <string>

#include "platform/main_thread.h"
#include "platform/outcomes.h"

namespace platform {

enum class PortMode { Ok, Slow, Silent, Fail };

inline PortMode ModeOf(const std::string& port) {
  const std::string m = Outcomes::Get().Of(port + ".mode");
  if (m == "slow") return PortMode::Slow;
  if (m == "silent") return PortMode::Silent;
  if (m == "fail") return PortMode::Fail;
  return PortMode::Ok;
}

// Runs `answer(failed)` as the port's mode says: next frame, after the slow
// delay, never, or next frame with failed = true.
inline void Answer(const std::string& port, std::function<void(bool failed)> answer, double okDelay = 0) {
  switch (ModeOf(port)) {
    case PortMode::Silent:
      return;
    case PortMode::Fail:
      After(okDelay, [answer] { answer(true); });
      return;
    case PortMode::Slow:
      After(kSlowAnswerSeconds + okDelay, [answer] { answer(false); });
      return;
    case PortMode::Ok:
      After(okDelay, [answer] { answer(false); });
      return;
  }
}

}  // namespace platform
