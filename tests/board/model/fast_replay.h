#pragma once
// The independent player of replay_checker.h, made fast enough to follow
// millions of deals: the cover between cells is worked out once per layout
// from positions and sizes alone, and each step only updates the counters of
// the cells around the tiles that leave. It shares no code with the board
// model, and gives the same verdicts as the slow player.
#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fast_replay {

using P3 = std::array<int, 3>;

enum class Kind {
  Plain,
  Multilayer,
  TurnOver,
  Target,
  MoveTarget,
  GoldFish,
  AutoClear,
  Prop,
  Pond,
  Fish,
  Other
};

struct Tile {
  P3 pos{};
  P3 size{1, 1, 1};
  Kind kind = Kind::Plain;
  std::vector<int> faces;  // the faces still to show, first on top
};

// A standing elevator: a still cell of its height while a tile stands on it.
struct Pillar {
  P3 pos{};
  int height = 1;
};

struct Step {
  P3 first{};
  std::optional<P3> second;
};

inline std::string Text(P3 p) { return fmt::format("({}, {}, {})", p[0], p[1], p[2]); }

// The cells of one layout (tiles at their dealt positions, then pillars) and
// which of them lie on, left of and right of each other.
class Layout {
 public:
  Layout(const std::vector<P3>& positions, const std::vector<P3>& sizes, const std::vector<Pillar>& pillars) {
    for (size_t i = 0; i < positions.size(); ++i) {
      m_Index[positions[i]] = static_cast<int>(i);
      m_Boxes.push_back(BoxOf(positions[i], sizes[i]));
    }
    m_Tiles = static_cast<int>(positions.size());
    for (const Pillar& p : pillars) m_Boxes.push_back(BoxOf(p.pos, {1, 1, p.height}));
    int n = static_cast<int>(m_Boxes.size());
    m_Above.resize(n), m_Under.resize(n), m_LeftOf.resize(n), m_RightOf.resize(n), m_Carried.resize(n);
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) {
        if (a == b) continue;
        const Box &A = m_Boxes[a], &B = m_Boxes[b];
        bool xy = Overlap(A.minX, A.maxX, B.minX, B.maxX) && Overlap(A.minY, A.maxY, B.minY, B.maxY);
        if (B.z0 > A.z1 && xy) m_Above[a].push_back(b), m_Under[b].push_back(a);  // b lies on a
        if (B.z1 < A.z0 || B.z0 > A.z1 || !Overlap(A.minY, A.maxY, B.minY, B.maxY)) continue;
        if (B.maxX == A.minX) m_LeftOf[a].push_back(b);   // b touches a's left side
        if (B.minX == A.maxX) m_RightOf[a].push_back(b);  // b touches a's right side
      }
    for (size_t k = 0; k < pillars.size(); ++k) {
      int cell = m_Tiles + static_cast<int>(k);
      const Pillar& p = pillars[k];
      for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i][0] == p.pos[0] && positions[i][1] == p.pos[1] &&
            positions[i][2] >= p.pos[2] + p.height)
          m_Carried[i].push_back(cell);
    }
  }
  std::optional<int> IndexOf(P3 p) const {
    auto it = m_Index.find(p);
    return it == m_Index.end() ? std::nullopt : std::optional<int>(it->second);
  }
  int Tiles() const { return m_Tiles; }
  int Cells() const { return static_cast<int>(m_Boxes.size()); }

 private:
  friend class Game;
  struct Box {
    int minX, maxX, minY, maxY, z0, z1;
  };
  static Box BoxOf(P3 pos, P3 size) {
    return {pos[0] - size[0], pos[0] + size[0], pos[1] - size[1],
            pos[1] + size[1], pos[2],           pos[2] + size[2] - 1};
  }
  static bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

  std::map<P3, int> m_Index;
  std::vector<Box> m_Boxes;
  int m_Tiles = 0;
  // For each cell: the cells on it and under it, those touching its left and
  // right sides; for each tile, the pillars it stands on.
  std::vector<std::vector<int>> m_Above, m_Under, m_LeftOf, m_RightOf, m_Carried;
};

// One board on a layout: `tiles` in the layout's order; a tile absent from
// the board (gone before the deal) has no faces and kind Other and is dead.
class Game {
 public:
  Game(const Layout& layout, std::vector<Tile> tiles, const std::vector<bool>& live)
      : m_L(layout), m_T(std::move(tiles)) {
    int n = layout.Cells();
    m_Live.assign(n, false);
    m_Shown.assign(m_T.size(), 0);
    m_Above.assign(n, 0), m_Left.assign(n, 0), m_Right.assign(n, 0), m_Load.assign(n, 0);
    for (int i = 0; i < layout.Tiles(); ++i) m_Live[i] = live[i];
    for (int i = 0; i < layout.Tiles(); ++i)
      if (m_Live[i])
        for (int p : layout.m_Carried[i]) ++m_Load[p];
    for (int c = layout.Tiles(); c < n; ++c) m_Live[c] = m_Load[c] > 0;
    for (int c = 0; c < n; ++c)
      if (m_Live[c]) Count(c, +1);
  }

  // The first refused step of `order`, or nothing when it empties the board.
  std::optional<std::string> Play(const std::vector<Step>& order) {
    for (size_t i = 0; i < order.size(); ++i)
      if (auto fault = Take(order[i])) return fmt::format("step {}: {}", i, *fault);
    for (int i = 0; i < m_L.Tiles(); ++i)
      if (m_Live[i]) return "tile left at " + Text(m_T[i].pos);
    return std::nullopt;
  }

 private:
  bool Free(int c) const { return m_Above[c] == 0 && !(m_Left[c] > 0 && m_Right[c] > 0); }
  int Face(int t) const { return m_Shown[t] < m_T[t].faces.size() ? m_T[t].faces[m_Shown[t]] : 0; }
  int LiveOf(Kind k) const {
    int n = 0;
    for (int i = 0; i < m_L.Tiles(); ++i) n += m_Live[i] && m_T[i].kind == k;
    return n;
  }
  // A cell's presence, counted into the cells it lies on or hems in.
  void Count(int c, int d) {
    for (int a : m_L.m_Under[c]) m_Above[a] += d;
    for (int a : m_L.m_RightOf[c]) m_Left[a] += d;  // c touches a's left side
    for (int a : m_L.m_LeftOf[c]) m_Right[a] += d;  // c touches a's right side
  }
  void Kill(int t) {
    m_Live[t] = false;
    Count(t, -1);
    for (int p : m_L.m_Carried[t])
      if (--m_Load[p] == 0) {
        m_Live[p] = false;
        Count(p, -1);
      }
  }
  void TakeOff(int t) {
    if (m_T[t].kind == Kind::Multilayer && ++m_Shown[t] < m_T[t].faces.size()) return;
    Kill(t);
  }
  static bool ByFace(Kind k) { return k == Kind::Plain || k == Kind::Multilayer || k == Kind::TurnOver; }
  static bool ByKind(Kind k) { return k == Kind::Target || k == Kind::MoveTarget || k == Kind::GoldFish; }

  std::optional<std::string> Take(const Step& s) {
    std::optional<int> ia = m_L.IndexOf(s.first);
    if (!ia || !m_Live[*ia]) return "no live tile at " + Text(s.first);
    int a = *ia;
    if (!Free(a)) return "tile at " + Text(s.first) + " is not free";
    Kind ka = m_T[a].kind;
    if (!s.second) {
      if (ka == Kind::Fish) {
        for (int i = 0; i < m_L.Tiles(); ++i)
          if (m_Live[i] && m_T[i].kind == Kind::Pond && !Free(i)) return "a fish left a covered pond";
      } else if ((ka == Kind::Target || ka == Kind::MoveTarget) && LiveOf(ka) % 2 == 1) {
      } else if (ka != Kind::AutoClear && ka != Kind::Prop) {
        return "tile at " + Text(s.first) + " can't leave alone";
      }
      Kill(a);
      return std::nullopt;
    }
    std::optional<int> ib = m_L.IndexOf(*s.second);
    if (!ib || !m_Live[*ib] || *ib == a) return "no partner at " + Text(*s.second);
    int b = *ib;
    Kind kb = m_T[b].kind;
    if (kb == Kind::Pond) {
      if (ka != Kind::Fish || LiveOf(Kind::Fish) != 1) return "the pond leaves only with the last fish";
      Kill(a), Kill(b);
      return std::nullopt;
    }
    if (!Free(b)) return "tile at " + Text(*s.second) + " is not free";
    bool ok = (ByFace(ka) && ByFace(kb) && Face(a) == Face(b) && Face(a) != 0) || (ByKind(ka) && ka == kb);
    if (!ok)
      return fmt::format("tiles at {} and {} do not pair (faces {} and {})", Text(s.first), Text(*s.second),
                         Face(a), Face(b));
    TakeOff(a), TakeOff(b);
    return std::nullopt;
  }

  const Layout& m_L;
  std::vector<Tile> m_T;
  std::vector<bool> m_Live;
  std::vector<size_t> m_Shown;
  std::vector<int> m_Above, m_Left, m_Right, m_Load;
};

}  // namespace fast_replay
