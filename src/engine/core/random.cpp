#include "engine/core/random.h"

Random& Random::Shared() {
  static Random shared;
  return shared;
}

Random& Random::Effects() {
  static Random effects(2);
  return effects;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(m_Engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 random bits give every float step of [0,1] including both ends.
  float unit = static_cast<float>(m_Engine() >> 40) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}
