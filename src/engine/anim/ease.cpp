/*
 * Maps a time fraction to eased progress. Evaluate settles the two ends, Linear and Flash itself,
 * then splits the remaining enumerators into a family and a variant. Shape computes only the
 * family's in-curve, and Out and InOut derive the other two variants by mirroring it, so a new
 * family needs one case in Shape and three adjacent enumerators.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr int kFlashBlinks = 3;

// Four parabolas of equal steepness, each shifted and raised to meet the next. At t = 1 the last
// one gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-form of a power curve, mirrored for out and in-out.
float In(float t, int power) { return std::pow(t, static_cast<float>(power)); }

template <class F>
float Out(F in, float t) {
  return 1.f - in(1.f - t);
}
template <class F>
float InOut(F in, float t) {
  return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float Shape(Ease family, float t) {
  switch (family) {
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return In(t, 3);
    case Ease::InQuart:
      return In(t, 4);
    case Ease::InQuint:
      return In(t, 5);
    case Ease::InSine:
      return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::InCirc:
      return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
    case Ease::InBounce:
      return 1.f - OutBounce(1.f - t);
    case Ease::InExpo:
      return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    default:
      return t;
  }
}

}  // namespace

namespace tween {

float Evaluate(Ease ease, float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return ease == Ease::Flash ? 0.f : 1.f;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Flash) return 0.5f - 0.5f * std::cos(t * 2.f * kPi * kFlashBlinks);
  // Enumerators come in threes: In, Out, InOut of one family.
  int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  // Integer division rounds down to the family's first enumerator: OutCubic has index 4, so 4 / 3
  // * 3 = 3 selects InCubic, and 4 % 3 = 1 selects Out below.
  auto family = static_cast<Ease>(static_cast<int>(Ease::InQuad) + index / 3 * 3);
  auto in = [family](float x) { return Shape(family, x); };
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return Out(in, t);
    default:
      return InOut(in, t);
  }
}

}  // namespace tween
