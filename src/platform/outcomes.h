#pragma once
// How each stand-in answers from now on, set by the driver's "outcome"
// command or by a test. The three screens ("ad", "store", "consent") answer
// "ask" (show the screen and wait for taps) by default; every port can also
// be made "slow", "silent" (never answers) or "fail" by its port name.
#include <string>
#include <string_view>

namespace platform {

class Outcomes {
 public:
  static Outcomes& Get();

  // Gives an error text for an unknown choice, or empty.
  std::string Set(std::string_view what, std::string_view how);
  // "ask" for the screens, "ok" for the other ports, unless set.
  std::string Of(std::string_view what) const;
  bool Is(std::string_view what, std::string_view how) const { return Of(what) == how; }
  void Reset();
  // Installs the driver's "outcome" handler.
  void Register();
};

// Seconds that a "slow" port waits before it answers.
inline constexpr double kSlowAnswerSeconds = 8.0;

}  // namespace platform
