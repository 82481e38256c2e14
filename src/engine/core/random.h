#pragma once
// The engine's one process-wide random source. Game code draws only from here
// (or from a Random it seeded itself), so a seed fixes a whole run.
#include <cstdint>
#include <random>

class Random {
 public:
  explicit Random(uint64_t seed = 1) : m_Engine(seed) {}

  // The shared generator; the driver and tests seed it.
  static Random& Shared();
  static void SeedShared(uint64_t seed) { Shared() = Random(seed); }
  // The stream of looks alone (bursts, shakes): what they draw never moves a
  // deal, a shuffle or a revive on the shared one.
  static Random& Effects();
  static void SeedEffects(uint64_t seed) { Effects() = Random(seed); }

  // An integer in [minInclusive, maxExclusive); gives minInclusive when the
  // range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.f, 1.f); }
  uint64_t Next() { return m_Engine(); }

 private:
  std::mt19937_64 m_Engine;
};
