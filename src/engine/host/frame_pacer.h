#pragma once
// How often the windowed loop builds and draws the picture. The game steps 60
// times a second whatever this says; the picture follows every step, but for
// a screen at rest: no input for a second, and nothing on it moving faster
// than a fifth of a pixel or changing colour faster than a step and a quarter
// of 8-bit colour a step (a water drop's bob, a hint's slow blink). Such a
// screen is built and drawn every fourth step, fifteen times a second: what
// moves that slowly moves less than a pixel between two pictures, which the
// eye can't tell from every step, at a quarter of the cost. Input, or two pictures running that
// moved faster, bring the picture back to every step at once; a lone jump (a
// clock's new second, a label that changes) does not.
#include "engine/gfx/renderer.h"

namespace host {

class FramePacer {
 public:
  static constexpr int kRestStride = 4;   // steps between pictures at rest
  static constexpr int kCalmToRest = 60;  // calm pictures, after input, before resting
  static constexpr float kCalmPxPerStep = 0.2f;
  static constexpr float kCalmColorPerStep = 1.25f / 255.f;

  // Input arrived (a touch, a key, the app back in front): every step again.
  void Input();
  // Called once a step: whether this step builds and draws the picture.
  bool BuildThisStep();
  // What the picture built this step showed of its change.
  void Built(const gfx::FrameStats& stats);
  bool AtRest() const { return m_AtRest; }

 private:
  bool Calm(const gfx::FrameStats& stats) const;
  bool m_AtRest = false;
  int m_StepsSinceBuilt = 0;
  int m_Calm = 0;      // calm pictures in a row, but for lone jumps
  int m_Restless = 0;  // pictures in a row that moved faster
};

}  // namespace host
