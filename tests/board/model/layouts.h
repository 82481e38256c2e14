#pragma once
// Board shapes for the model's tests: pyramids, slabs, spires and random
// stacks, as level records. Random stacks are grown a pair at a time, each
// pair free when it is placed, so every one of them has a removal order.
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "board/model/game_level.h"

namespace layouts {

inline IntList P(int x, int y, int z) { return {x, y, z}; }

inline GameLevel FromCards(EntryList cards, int id = 30) {
  GameLevel level;
  level.id = id;
  level.cardList = std::move(cards);
  return level;
}

// The level record as a board takes it.
inline std::shared_ptr<const GameLevel> Shared(GameLevel level) {
  return std::make_shared<const GameLevel>(std::move(level));
}

inline EntryList Slab(int w, int h, int z = 0, int ox = 0, int oy = 0) {
  EntryList out;
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) out.push_back(P(ox + 2 * i, oy + 2 * j, z));
  return out;
}

// 12x6, 10x4, 8x3, 4x2: 144 tiles, each layer centred on the one below.
inline EntryList Pyramid144() {
  EntryList out;
  int z = 0;
  for (auto [w, h] : std::vector<std::pair<int, int>>{{12, 6}, {10, 4}, {8, 3}, {4, 2}}) {
    EntryList layer = Slab(w, h, z, 12 - w, 6 - h);
    out.insert(out.end(), layer.begin(), layer.end());
    ++z;
  }
  return out;
}

inline EntryList SmallPyramid() {
  EntryList out;
  int z = 0;
  for (auto [w, h] : std::vector<std::pair<int, int>>{{6, 4}, {4, 2}, {2, 1}}) {
    EntryList layer = Slab(w, h, z, 6 - w, 4 - h);
    out.insert(out.end(), layer.begin(), layer.end());
    ++z;
  }
  return out;
}

// A slab with towers of `height` tiles standing on it, one on each tile.
inline EntryList Spires(int w, int h, int height, int towers) {
  EntryList out = Slab(w, h);
  for (int t = 0; t < towers; ++t) {
    int x = 2 * ((t * 3) % w), y = 2 * ((t * 5) % h);
    for (int z = 1; z <= height; ++z) out.push_back(P(x, y, z));
  }
  return out;
}

// Grows `pairs` pairs on a small grid; every new tile is free among the tiles
// placed so far, so taking the pairs off in reverse clears the board.
class StackGrower {
 public:
  explicit StackGrower(unsigned seed) : m_Rng(seed) {}

  EntryList Grow(int pairs) {
    int guard = 0;
    while (static_cast<int>(m_Tiles.size()) < 2 * pairs && guard++ < 20000) {
      auto a = Candidate();
      if (!a) continue;
      m_Tiles.push_back(*a);
      auto b = Candidate();
      if (!b) {
        m_Tiles.pop_back();
        continue;
      }
      m_Tiles.push_back(*b);
      auto [ax, ay, az] = *a;
      if (!Free(ax, ay, az)) {  // the partner must not cover or hem it in
        m_Tiles.pop_back();
        m_Tiles.pop_back();
      }
    }
    EntryList out;
    for (auto [x, y, z] : m_Tiles) out.push_back(P(x, y, z));
    return out;
  }

 private:
  using T = std::tuple<int, int, int>;
  bool Occupied(int x, int y, int z) const {
    for (auto [tx, ty, tz] : m_Tiles)
      if (tz == z && std::abs(tx - x) < 2 && std::abs(ty - y) < 2) return true;
    return false;
  }
  bool Supported(int x, int y, int z) const {
    if (z == 0) return true;
    for (auto [tx, ty, tz] : m_Tiles)
      if (tz == z - 1 && std::abs(tx - x) < 2 && std::abs(ty - y) < 2) return true;
    return false;
  }
  bool Free(int x, int y, int z) const {
    bool left = false, right = false;
    for (auto [tx, ty, tz] : m_Tiles) {
      if (tz > z && std::abs(tx - x) < 2 && std::abs(ty - y) < 2) return false;
      if (tz != z || std::abs(ty - y) >= 2) continue;
      left = left || tx == x - 2;
      right = right || tx == x + 2;
    }
    return !(left && right);
  }
  std::optional<T> Candidate() {
    std::uniform_int_distribution<int> coord(0, 8), layer(0, 4);
    for (int tries = 0; tries < 200; ++tries) {
      int x = coord(m_Rng) * 2 + (layer(m_Rng) == 0 ? 1 : 0), y = coord(m_Rng) * 2, z = layer(m_Rng);
      if (Occupied(x, y, z) || !Supported(x, y, z) || !Free(x, y, z)) continue;
      return T{x, y, z};
    }
    return std::nullopt;
  }

  std::mt19937 m_Rng;
  std::vector<T> m_Tiles;
};

}  // namespace layouts
