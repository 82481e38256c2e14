#pragma once
// Easing curves: a time fraction 0..1 in, a progress out (which may leave
// 0..1 for back and elastic shapes). Flash blinks: it climbs to 1 and back
// to 0 `kFlashBlinks` times, for flashing highlights.

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InExpo,
  OutExpo,
  InOutExpo,
  Flash,
};

namespace tween {
float Evaluate(Ease ease, float t);
}  // namespace tween
