#pragma once
// The level set's own random source: a fixed algorithm with no library
// distribution in between, so a seed gives the same levels on every machine.
#include <cstdint>
#include <utility>
#include <vector>

namespace levelset {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : m_State(seed) {}

  uint64_t Next() {
    uint64_t z = (m_State += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // An integer in [0, n); 0 when n is not positive.
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  template <typename T>
  void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Below(i + 1)]);
  }

 private:
  uint64_t m_State;
};

}  // namespace levelset
