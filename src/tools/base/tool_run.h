#pragma once
// One long job of the level tools (a generator version, the filter, the
// preview capture), split into steps. The window runs a step a frame and
// waits where the job asks, so the tool stays responsive; the command line
// runs the steps back to back and prints the progress.
#include <string>

namespace tools {

class ToolRun {
 public:
  virtual ~ToolRun() = default;
  // One step (one attempt, one file); false once the job is finished.
  virtual bool Step() = 0;
  // Seconds the job asks to pause after the last step; 0 for none.
  virtual float Wait() const { return 0.f; }
  // True when the job's pauses only let the window draw (nothing waits on
  // them, unlike a picture that must be drawn): the window then keeps a
  // pause for when a frame's time is spent.
  virtual bool PausesOnlyPace() const { return false; }
  // Whether the job ended because the stop flag was seen.
  virtual bool Stopped() const { return false; }
  // Why the job ended with an error; empty when it didn't.
  virtual std::string Failure() const { return {}; }
  // A short line for the progress display.
  virtual std::string Progress() const = 0;
};

}  // namespace tools
