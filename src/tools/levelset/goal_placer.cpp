/*
 * Cuts large cells into a layout and relabels plain tiles as goals, holding to the mirror symmetry
 * found at construction. Shells and the pond go through Carve, which edits the layout and puts
 * back a saved copy on failure. Amber, multilayer and fish tiles go through PlainOrbits, which
 * lists whole mirror groups of suitable tiles, and TakeOrbits, which relabels an even number of
 * them. Each call works on the cells, kinds and elevators left by the calls before it. The groups
 * are cell indices, so they hold only until a cell is erased.
 */
#include "tools/levelset/goal_placer.h"

#include <algorithm>
#include <cstdlib>

namespace levelset {
namespace {

// A pond needs this much of its footprint (in unit squares of 24) on tiles it replaces.
constexpr int kPondMinCover = 20;
constexpr int kShellSize = 2;
constexpr int kPondSizeX = 3;
constexpr int kPondSizeY = 2;

bool IsPlain(const Layout& l, int i) { return l.cells[i].kind == CellKind::Plain; }

}  // namespace

// The symmetry is measured once, before a goal is cut in. The layout and the generator are held by
// reference, so both must outlive the placer.
GoalPlacer::GoalPlacer(Layout& layout, SeededRandom& random)
    : m_Layout(layout), m_Random(random), m_Symmetry(FindSymmetry(layout)) {}

bool GoalPlacer::InsideEdges(const Cell& big) const {
  // With tile centres running from -6 to 6, a shell of size 2 may have its centre from -4 to 4.
  int minX = 99, maxX = -99, minY = 99, maxY = -99;
  for (const Cell& c : m_Layout.cells) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  // The board is fitted to tile centres; a large cell reaches (size - 1) units
  // further than a tile on each side,
  // so it keeps a further unit inside to stay off the edge.
  return big.x - big.sx >= minX && big.x + big.sx <= maxX && big.y - big.sy >= minY && big.y + big.sy <= maxY;
}

void GoalPlacer::DropUnsupported() {
  // Starts over after each erase, because the indices have shifted and a tile that rested on the
  // erased one may now hang. It ends on a pass that erases nothing.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < m_Layout.Count(); ++i) {
      if (RestsOnLayerBelow(m_Layout, i)) continue;
      m_Layout.cells.erase(m_Layout.cells.begin() + i);
      changed = true;
      break;
    }
  }
}

bool GoalPlacer::Carve(int x, int y, int z, int sx, int sy, CellKind kind, bool mustBeCovered) {
  Cell big{x, y, z, sx, sy, 1, kind};
  if (!InsideEdges(big)) return false;
  // Later failures put this copy back, so a caller sees the whole carve or none of it.
  Layout before = m_Layout;
  auto& cells = m_Layout.cells;
  // Goes backwards so that an erase leaves the indices still to visit unchanged.
  for (int i = m_Layout.Count() - 1; i >= 0; --i) {
    if (cells[i].z != z || !FootprintsOverlap(cells[i], big)) continue;
    if (!IsPlain(m_Layout, i)) return m_Layout = before, false;
    cells.erase(cells.begin() + i);
  }
  cells.push_back(big);
  int count = before.Count();
  // This can also take out goal tiles higher up or the new cell itself, so both are looked up
  // again by position below.
  DropUnsupported();
  bool lostSpecial = false;
  for (const Cell& c : before.cells)
    if (c.kind != CellKind::Plain && m_Layout.Find(c.x, c.y, c.z) < 0) lostSpecial = true;
  // The new cell must still be there and more than half of the former cells must remain: of 40, at
  // least 21.
  int bigIndex = m_Layout.Find(x, y, z);
  bool ok = !lostSpecial && bigIndex >= 0 && (!mustBeCovered || m_Layout.HasAbove(bigIndex)) &&
            m_Layout.Count() > count / 2;
  if (!ok) m_Layout = before;
  return ok;
}

bool GoalPlacer::PlaceShells(int wanted) {
  std::vector<std::pair<int, int>> centres;
  for (int z = 0; z <= 1; ++z)
    for (int i = 0; i < m_Layout.Count(); ++i) {
      const Cell& c = m_Layout.cells[i];
      if (c.z != z || !IsPlain(m_Layout, i)) continue;
      // c is the top-left tile of a two-by-two block.
      bool block = true;
      // For a tile at (-2, 2) the others are (0, 2), (-2, 0) and (0, 0), which puts the shell's
      // centre at (-1, 1).
      for (auto [dx, dy] : {std::pair{2, 0}, {0, -2}, {2, -2}}) {
        int j = m_Layout.Find(c.x + dx, c.y + dy, z);
        block = block && j >= 0 && IsPlain(m_Layout, j);
      }
      if (block) centres.push_back({i, z});
    }
  m_Random.Shuffle(centres);
  int placed = 0;
  for (auto [i, z] : centres) {
    if (placed >= wanted) break;
    // Carving shortens the cell list, so an index gathered earlier can lie past its end.
    if (i >= m_Layout.Count()) continue;
    int cx = m_Layout.cells[i].x + 1, cy = m_Layout.cells[i].y - 1;
    std::vector<std::pair<int, int>> orbit{{cx, cy}};
    if (m_Symmetry.mirrorX && cx != 0) orbit.push_back({-cx, cy});
    if (m_Symmetry.mirrorY && cy != 0 && !m_Symmetry.mirrorX) orbit.push_back({cx, -cy});
    if (placed + static_cast<int>(orbit.size()) > wanted) continue;
    Layout before = m_Layout;
    bool ok = true;
    // A centre too near the axis fails here: shells at x = 1 and x = -1 overlap, and Carve refuses
    // the second because the first is no longer plain.
    for (auto [x, y] : orbit) ok = ok && Carve(x, y, z, kShellSize, kShellSize, CellKind::Shell, true);
    // Compared only after the whole group is in, since one shell of a mirrored pair is lopsided by
    // itself.
    Symmetry now = FindSymmetry(m_Layout);
    if (!ok || now.mirrorX != m_Symmetry.mirrorX || now.mirrorY != m_Symmetry.mirrorY) {
      m_Layout = before;
      continue;
    }
    placed += static_cast<int>(orbit.size());
  }
  // Fewer shells than wanted still count as success.
  return placed > 0;
}

bool GoalPlacer::PlacePond(int fish) {
  std::vector<std::pair<int, int>> centres;
  for (int cx = -5; cx <= 5; ++cx)
    for (int cy = -6; cy <= 6; ++cy) {
      // There is only one pond, so on a mirrored board it must be centred on the axis.
      if ((m_Symmetry.mirrorX && cx != 0) || (m_Symmetry.mirrorY && cy != 0)) continue;
      Cell pond{cx, cy, 0, kPondSizeX, kPondSizeY};
      // The pond spans 6 by 4 units and a tile 2 by 2, so five whole tiles give the 20 needed.
      int cover = 0;
      bool plain = true;
      for (int i = 0; i < m_Layout.Count(); ++i) {
        const Cell& c = m_Layout.cells[i];
        if (c.z != 0 || !FootprintsOverlap(c, pond)) continue;
        cover += OverlapArea(pond, c);
        plain = plain && IsPlain(m_Layout, i);
      }
      if (plain && cover >= kPondMinCover) centres.push_back({cx, cy});
    }
  m_Random.Shuffle(centres);
  for (auto [cx, cy] : centres) {
    Layout before = m_Layout;
    if (!Carve(cx, cy, 0, kPondSizeX, kPondSizeY, CellKind::Pond, false)) continue;
    // Fish sit on the bottom, covered, in rows that never hem the pond in.
    auto fits = [](const Layout& l, int i) {
      const Cell& c = l.cells[i];
      // PlainOrbits takes a plain function pointer, so this lambda can capture nothing and looks
      // the pond up itself. Carve has just placed one, so p is always found.
      int p = -1;
      for (int j = 0; j < l.Count(); ++j)
        if (l.cells[j].kind == CellKind::Pond) p = j;
      const Cell& pond = l.cells[p];
      bool rowClear = c.MaxY() <= pond.MinY() || c.MinY() >= pond.MaxY();
      return c.z == 0 && rowClear && l.HasAbove(i);
    };
    if (TakeOrbits(PlainOrbits(fits), fish, CellKind::Fish)) return true;
    m_Layout = before;
  }
  return false;
}

bool GoalPlacer::PlaceAmber(int wanted) {
  // Amber tiles pair with each other, so one laid over another could be left
  // the last two with no way to pair: they keep out of each other's stacks.
  return TakeOrbits(PlainOrbits([](const Layout&, int) { return true; }), wanted, CellKind::Amber, true);
}

bool GoalPlacer::PlaceMultilayer(int wanted) {
  auto fits = [](const Layout& l, int i) { return l.cells[i].z > 0 || !l.HasAbove(i); };
  return TakeOrbits(PlainOrbits(fits), wanted, CellKind::Multilayer);
}

bool GoalPlacer::PlaceElevators(int wanted, int dir) {
  // A free-standing bottom tile, away from the pond, becomes the column.
  auto fits = [](const Layout& l, int i) {
    const Cell& c = l.cells[i];
    if (c.z != 0 || l.HasAbove(i)) return false;
    // With half-heights 2 and 1, the centres must be at least 4 apart in y, however far apart they
    // are in x.
    for (const Cell& o : l.cells)
      if (o.kind == CellKind::Pond && std::abs(o.y - c.y) < o.sy + c.sy + 1) return false;
    return true;
  };
  auto orbits = PlainOrbits(fits);
  m_Random.Shuffle(orbits);
  for (const auto& orbit : orbits) {
    if (static_cast<int>(m_Elevators.size() + orbit.size()) > wanted) continue;
    for (int i : orbit) m_Elevators.push_back({m_Layout.cells[i].x, m_Layout.cells[i].y, 1, dir});
  }
  return !m_Elevators.empty();
}

std::vector<std::vector<int>> GoalPlacer::PlainOrbits(bool (*fits)(const Layout&, int)) const {
  std::vector<std::vector<int>> out;
  // Only x and y are compared, which keeps goals out of the column on every layer.
  auto onElevator = [this](const Cell& c) {
    for (const Elevator& e : m_Elevators)
      if (e.x == c.x && e.y == c.y) return true;
    return false;
  };
  for (int i = 0; i < m_Layout.Count(); ++i) {
    std::vector<int> orbit = Orbit(m_Layout, i, m_Symmetry);
    // A group turns up once for each of its tiles; only the visit from its lowest index counts.
    if (*std::min_element(orbit.begin(), orbit.end()) != i) continue;
    bool ok = true;
    for (int j : orbit)
      ok = ok && IsPlain(m_Layout, j) && !onElevator(m_Layout.cells[j]) && fits(m_Layout, j);
    if (ok) out.push_back(orbit);
  }
  return out;
}

bool GoalPlacer::InOneStack(int a, int b) const {
  // Walks upward from `low` through the tiles above; `seen` keeps shared tiles from being walked
  // twice.
  auto reaches = [this](int low, int high) {
    std::vector<int> open{low};
    std::vector<bool> seen(m_Layout.cells.size(), false);
    while (!open.empty()) {
      int i = open.back();
      open.pop_back();
      for (int j : m_Layout.Above(i)) {
        if (j == high) return true;
        if (!seen[j]) seen[j] = true, open.push_back(j);
      }
    }
    return false;
  };
  return reaches(a, b) || reaches(b, a);
}

bool GoalPlacer::TakeOrbits(std::vector<std::vector<int>> orbits, int wanted, CellKind kind, bool apart) {
  m_Random.Shuffle(orbits);
  // Even counts only: single-tile orbits on the axis are taken two at a time.
  std::vector<int> chosen, single;
  auto clashes = [&](const std::vector<int>& tiles) {
    if (!apart) return false;
    for (size_t a = 0; a < tiles.size(); ++a) {
      for (int c : chosen)
        if (InOneStack(tiles[a], c)) return true;
      for (size_t b = a + 1; b < tiles.size(); ++b)
        if (InOneStack(tiles[a], tiles[b])) return true;
    }
    return false;
  };
  for (const auto& orbit : orbits) {
    int n = static_cast<int>(orbit.size());
    if (clashes(orbit)) continue;
    if (n == 1) {
      // The waiting tile is tested again too, because groups may have been chosen since it was set
      // aside. On a clash it goes on waiting and the new one is passed over.
      if (single.size() == 1 && clashes({single[0], orbit[0]})) continue;
      single.push_back(orbit[0]);
      if (single.size() == 2 && static_cast<int>(chosen.size()) + 2 <= wanted)
        chosen.insert(chosen.end(), single.begin(), single.end());
      if (single.size() == 2) single.clear();
      continue;
    }
    if (static_cast<int>(chosen.size()) + n <= wanted)
      chosen.insert(chosen.end(), orbit.begin(), orbit.end());
  }
  // Kinds are written only after this test, so a failure changes nothing. A smaller even number
  // than wanted is accepted.
  if (chosen.size() % 2 != 0 || chosen.empty()) return false;
  for (int i : chosen) m_Layout.cells[i].kind = kind;
  return true;
}

}  // namespace levelset
