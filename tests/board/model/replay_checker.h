/*
 * Turns a deal's JSON line into a Board and plays the removal order on a copy to tell whether it
 * empties the board. Play first marks the tiles the order never names as gone, then passes the
 * steps one at a time to detail::Game, which tests them against the tiles still live. Tiles are
 * never erased from the map, only flagged, so cover is worked out afresh from the flags at each
 * test. A refusal comes back as text, and an empty optional means the step or the whole order was
 * accepted.
 */
#pragma once
// An independent player for dealt boards: it works out cover from positions
// and sizes alone and follows a removal order, refusing any step that a
// player could not take. It shares no code with the board model on purpose.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <set>

#include "engine/core/json.h"

namespace replay {

using P3 = std::array<int, 3>;

struct Tile {
  P3 pos{};
  // Reach to either side in x and y, but a count of layers in z: {1, 1, 1} at (4, 2, 0) covers x 3
  // to 5, y 1 to 3 and layer 0 alone.
  P3 size{1, 1, 1};
  std::string kind;
  std::vector<int> faces;
  size_t shown = 0;  // layers already gone
  bool live = true;
  // Gives 0 for a tile without faces or with its layers used up, and Step refuses to match two
  // zeros.
  int Face() const { return shown < faces.size() ? faces[shown] : 0; }
};

// A standing elevator is a still cell of its height while tiles stand on it.
struct Pillar {
  P3 pos{};
  int height = 1;
};

struct Board {
  std::map<P3, Tile> tiles;
  std::vector<Pillar> pillars;
  // A step without a second position is a tile leaving by itself.
  std::vector<std::pair<P3, std::optional<P3>>> order;
};

namespace detail {

inline P3 ReadPos(const json::Value& v) {
  const json::Array& a = *v.AsArray();
  return {static_cast<int>(*a[0].AsInt()), static_cast<int>(*a[1].AsInt()), static_cast<int>(*a[2].AsInt())};
}

inline std::string Text(P3 p) { return fmt::format("({}, {}, {})", p[0], p[1], p[2]); }

// Both comparisons are strict, so spans that only touch, such as 3 to 5 and 5 to 7, don't overlap.
// Free relies on this to tell a side neighbour from a cover.
inline bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

struct Box {
  // z1 is the highest layer filled, itself included, while maxX and maxY are edges that a
  // neighbour may share.
  int minX, maxX, minY, maxY, z0, z1;
};
inline Box BoxOf(P3 pos, P3 size) {
  return {pos[0] - size[0], pos[0] + size[0], pos[1] - size[1],
          pos[1] + size[1], pos[2],           pos[2] + size[2] - 1};
}

class Game {
 public:
  explicit Game(Board& b) : m_B(b) {}

  // Worked out from the tiles on each call, so nothing has to be updated when one leaves. A pillar
  // at layer 0 of height 2 stands while a live tile with the same x and y is at layer 2 or higher.
  bool PillarLive(const Pillar& p) const {
    for (const auto& [pos, t] : m_B.tiles)
      if (t.live && pos[0] == p.pos[0] && pos[1] == p.pos[1] && pos[2] >= p.pos[2] + p.height) return true;
    return false;
  }

  std::vector<Box> LiveBoxes(const Tile* except) const {
    std::vector<Box> out;
    for (const auto& [pos, t] : m_B.tiles)
      if (t.live && &t != except) out.push_back(BoxOf(pos, t.size));
    for (const Pillar& p : m_B.pillars)
      if (PillarLive(p)) out.push_back(BoxOf(p.pos, {1, 1, p.height}));
    return out;
  }

  // One open side is enough; a tile is held by an overlap from above or by neighbours touching it
  // both left and right. A partial overlap in y counts as touching: (4, 2, 0) is held by (2, 1, 0)
  // and (6, 3, 0), all of size {1, 1, 1}.
  bool Free(const Tile& t) const {
    Box a = BoxOf(t.pos, t.size);
    bool left = false, right = false;
    for (const Box& b : LiveBoxes(&t)) {
      bool xy = Overlap(a.minX, a.maxX, b.minX, b.maxX) && Overlap(a.minY, a.maxY, b.minY, b.maxY);
      if (b.z0 > a.z1 && xy) return false;
      if (b.z1 < a.z0 || b.z0 > a.z1) continue;
      bool yOverlap = Overlap(a.minY, a.maxY, b.minY, b.maxY);
      left = left || (yOverlap && b.maxX == a.minX);
      right = right || (yOverlap && b.minX == a.maxX);
    }
    return !(left && right);
  }

  void TakeOff(Tile& t) {
    // The kind is tested first so that only multilayer tiles count up. With two faces the first
    // removal leaves shown at 1 and the tile live; the second reaches 2 and takes it off.
    if (t.kind == "Multilayer" && ++t.shown < t.faces.size()) return;
    t.live = false;
  }

  int LiveOf(const std::string& kind) const {
    int n = 0;
    for (const auto& [pos, t] : m_B.tiles) n += t.live && t.kind == kind;
    return n;
  }

  // Both tiles are tested before either is taken off, so a partner that is uncovered only by the
  // first one's leaving is refused.
  std::optional<std::string> Step(P3 a, std::optional<P3> b) {
    auto ia = m_B.tiles.find(a);
    if (ia == m_B.tiles.end() || !ia->second.live) return "no live tile at " + Text(a);
    Tile& ta = ia->second;
    if (!Free(ta)) return "tile at " + Text(a) + " is not free";
    if (!b) return Single(ta);
    auto ib = m_B.tiles.find(*b);
    if (ib == m_B.tiles.end() || !ib->second.live || &ib->second == &ta) return "no partner at " + Text(*b);
    Tile& tb = ib->second;
    // A pond is accepted only as the second of a step, with the one fish still live as the first;
    // earlier fish go through Single.
    if (tb.kind == "Fishpond") {
      if (ta.kind != "InPondFish" || LiveOf("InPondFish") != 1)
        return "the pond leaves only with the last fish";
      ta.live = tb.live = false;
      return std::nullopt;
    }
    if (!Free(tb)) return "tile at " + Text(*b) + " is not free";
    static const std::set<std::string> byFace{"None", "Multilayer", "TurnOverTarget"};
    static const std::set<std::string> byKind{"Target", "MoveTarget", "GoldFish"};
    bool ok =
        (byFace.contains(ta.kind) && byFace.contains(tb.kind) && ta.Face() == tb.Face() && ta.Face() != 0) ||
        (byKind.contains(ta.kind) && ta.kind == tb.kind);
    if (!ok)
      return fmt::format("{} {} face {} does not pair with {} {} face {}", ta.kind, Text(a), ta.Face(),
                         tb.kind, Text(*b), tb.Face());
    TakeOff(ta);
    TakeOff(tb);
    return std::nullopt;
  }

  std::optional<std::string> Single(Tile& t) {
    static const std::set<std::string> alone{"AutoClearTarget", "Hint",   "Bomb", "Swap",
                                             "Lightning",       "AddTime"};
    if (t.kind == "InPondFish") {
      for (const auto& [pos, p] : m_B.tiles)
        if (p.kind == "Fishpond" && p.live && !Free(p)) return "a fish left a covered pond";
      t.live = false;
      return std::nullopt;
    }
    // An odd tile may go alone to leave an even number: with three live one may leave, but the two
    // left must then go as a pair.
    if ((t.kind == "Target" || t.kind == "MoveTarget") && LiveOf(t.kind) % 2 == 1) {
      t.live = false;
      return std::nullopt;
    }
    if (!alone.contains(t.kind)) return t.kind + " tile at " + Text(t.pos) + " can't leave alone";
    t.live = false;
    return std::nullopt;
  }

 private:
  Board& m_B;
};

}  // namespace detail

// Reads the driver's deal line.
inline Board FromDealLine(const std::string& line) {
  // The pillars stay empty here, so a board with elevators needs them added before Play.
  Board b;
  json::Value v = *json::Value::Parse(line);
  for (const json::Value& t : *v.Find("tiles")->AsArray()) {
    Tile tile;
    tile.pos = detail::ReadPos(*t.Find("pos"));
    tile.size = detail::ReadPos(*t.Find("size"));
    tile.kind = *t.Find("kind")->AsString();
    for (const json::Value& f : *t.Find("faces")->AsArray())
      tile.faces.push_back(static_cast<int>(*f.AsInt()));
    // Keyed by position, so a later tile at the same position replaces the earlier one.
    b.tiles[tile.pos] = tile;
  }
  for (const json::Value& e : *v.Find("order")->AsArray()) {
    const json::Array& pair = *e.AsArray();
    std::optional<P3> second;
    if (!pair[1].IsNull()) second = detail::ReadPos(pair[1]);
    b.order.push_back({detail::ReadPos(pair[0]), second});
  }
  return b;
}

// Follows the order; gives the first refused step, or nothing when the board
// ends empty. Tiles absent from the order are taken off first (presets).
inline std::optional<std::string> Play(Board board, std::vector<P3>* leftFirst = nullptr) {
  std::set<P3> named;
  for (const auto& [a, b] : board.order) {
    named.insert(a);
    if (b) named.insert(*b);
  }
  for (auto& [pos, t] : board.tiles)
    if (!named.contains(pos)) {
      // Done before the first step, so these tiles neither cover nor hold any tile during play.
      t.live = false;
      if (leftFirst) leftFirst->push_back(pos);
    }
  detail::Game game(board);
  for (size_t i = 0; i < board.order.size(); ++i)
    if (auto fault = game.Step(board.order[i].first, board.order[i].second))
      return fmt::format("step {}: {}", i, *fault);
  // A tile named in the order can still be live here, for example a multilayer tile whose layers
  // weren't all taken.
  for (const auto& [pos, t] : board.tiles)
    if (t.live) return "tile left at " + detail::Text(pos);
  return std::nullopt;
}

}  // namespace replay
