#pragma once
// The test player's mind: it reads the board that the driver reports, plays
// the whole visible board forward in its head with the game's own free rule,
// and names the next tap or pair. Level play builds one for each move; it
// holds no state between moves, so a surprise on the board costs nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/model/grid.h"
#include "board/model/special_type.h"
#include "engine/core/json.h"

namespace journey {

using Point = std::pair<int, int>;

struct PlannedMove {
  enum class Kind { Pair, Single };
  Kind kind = Kind::Pair;
  Point first{};
  // The second tile, for a pair: its tap point when it answers now (a guide
  // may hold it until the first is chosen).
  std::optional<Point> second;
  Vector3Int secondPos{};
  // The tiles left on the board at the end of the best line found, and
  // whether that line meets every goal.
  int leftAtEnd = 0;
  bool wins = false;
};

class BoardPlanner {
 public:
  explicit BoardPlanner(const json::Value& board);
  // The next move of the best line that the search finds, or nothing when
  // the board offers no move at all.
  std::optional<PlannedMove> Next(int nodeBudget);
  int Searched() const { return m_Nodes; }

 private:
  struct Tile {
    Vector3Int pos{}, size{};
    SpecialType kind = SpecialType::None;
    int64_t face = 0;
    int64_t key = 0;        // tiles with equal keys pair
    bool rootFree = false;  // free as the board reports it now
    bool blocked = false;   // the board holds it back for a reason the geometry can't see
    std::optional<Point> tap;
    std::vector<int> above, left, right;
    std::vector<int> held;  // the tiles whose lists hold this one
  };
  struct Goal {
    SpecialType kind = SpecialType::None;
    int count = 0;
    std::vector<std::pair<int64_t, int>> faces;
  };
  // 0: gone; 1: live; 2: live with its next face still unseen.
  enum Life : uint8_t { kGone = 0, kLive = 1, kUnseen = 2 };
  struct State {
    std::vector<uint8_t> live;
    std::vector<Goal> goals;
    uint64_t hash = 0;
  };
  struct Step {
    int a = -1, b = -1;   // b < 0: a single tile leaves
    bool strike = false;  // a lightning tile `a` strikes `b` and every tile that pairs with it
  };
  struct Line {
    int depth = -1;
    int left = 0;
    bool wins = false;
    std::vector<Step> steps;
  };

  bool Free(const State& s, int i, bool root) const;
  bool Won(const State& s) const;
  int Left(const State& s) const;
  std::vector<Step> Moves(const State& s, bool root) const;
  int Opens(const State& s, const Step& m) const;
  void Apply(State& s, const Step& m) const;
  bool Serves(const State& s, int i) const;
  void Take(State& s, int i) const;
  void Strike(State& s, int target) const;
  void Search(State& s, std::vector<Step>& path, Line& best);

  std::vector<Tile> m_Tiles;
  std::vector<uint64_t> m_Zobrist;
  std::vector<Goal> m_Goals;
  std::unordered_set<uint64_t> m_Seen;
  int m_Nodes = 0;
  int m_Budget = 0;
};

}  // namespace journey
