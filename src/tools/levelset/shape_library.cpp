/*
 * Turns a drawn bottom layer and a plan of rules into a layered set of tile cells, and finds the
 * mirror symmetries of such a set. StackLayers starts from BottomLayer and calls StackOne for one
 * rule after another, handing each new layer back in as the support of the next. StackOne first
 * collects the positions that fit the board, the parity and the support, and only then thins them
 * with KeepByPattern. The two tables are built on first use and stay for the whole run.
 * FindSymmetry and Orbit need only a Layout, however it was made.
 */
#include "tools/levelset/shape_library.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace levelset {
namespace {

// The board's bounds in grid units: 8 tile columns and 9 tile rows.
constexpr int kMaxAbsX = 7;
constexpr int kMaxAbsY = 8;
constexpr int kRowStep = 2;
constexpr char kTileMark = 'o';

using UnitSet = std::set<std::pair<int, int>>;

// The unit squares a one-tile footprint at (x, y) covers.
void AddFootprint(UnitSet& units, int x, int y) {
  for (int dx = -1; dx <= 0; ++dx)
    for (int dy = -1; dy <= 0; ++dy) units.insert({x + dx, y + dy});
}

int CoveredUnits(const UnitSet& units, int x, int y) {
  int n = 0;
  for (int dx = -1; dx <= 0; ++dx)
    for (int dy = -1; dy <= 0; ++dy) n += units.count({x + dx, y + dy}) ? 1 : 0;
  return n;
}

// C++ gives -7 % 2 == -1, so a plain remainder would not match the 1 of an odd base; this yields 1
// for -7 and 7 alike.
int Mod2(int v) { return ((v % 2) + 2) % 2; }

bool KeepByPattern(LayerPattern p, int x, int y, const std::set<std::pair<int, int>>& candidates) {
  // Absolute values make the patterns mirror around the centre. Pillars on even x keeps 0 and ±4
  // (|x| / 2 is 0 and 2) and drops ±2 and ±6; on odd x it keeps ±1 and ±5.
  int ax = std::abs(x) / 2, ay = std::abs(y) / 2;
  auto has = [&](int dx, int dy) { return candidates.count({x + dx, y + dy}) > 0; };
  bool interior = has(2, 0) && has(-2, 0) && has(0, 2) && has(0, -2);
  switch (p) {
    case LayerPattern::All:
      return true;
    case LayerPattern::Core:
      return interior;
    case LayerPattern::Ring:
      return !interior;
    case LayerPattern::Pillars:
      return ax % 2 == 0;
    case LayerPattern::Checker:
      return (ax + ay) % 2 == 0;
    case LayerPattern::Centre:
      return std::abs(x) <= 3 && std::abs(y) <= 4;
    case LayerPattern::Wings:
      return std::abs(x) >= 3;
    case LayerPattern::Stripes:
      return ay % 2 == 0;
  }
  return true;
}

// The layer that the rule stacks on the given lower layer.
std::vector<Cell> StackOne(const std::vector<Cell>& lower, const LayerRule& rule, int z, int baseX,
                           int baseY) {
  UnitSet units;
  for (const Cell& c : lower) AddFootprint(units, c.x, c.y);
  // A footprint is four unit squares. In the bridges plan a pillar at x = 0 covers units -1 and 0
  // and a tile above it at x = 1 covers 0 and 1, so two of that tile's four squares are held.
  int need = rule.halfSupport ? 2 : 4;
  std::set<std::pair<int, int>> candidates;
  for (int x = -kMaxAbsX; x <= kMaxAbsX; ++x) {
    if (Mod2(x) != Mod2(baseX + rule.parityX)) continue;
    for (int y = -kMaxAbsY; y <= kMaxAbsY; ++y)
      if (Mod2(y) == Mod2(baseY + rule.parityY) && CoveredUnits(units, x, y) >= need)
        candidates.insert({x, y});
  }
  std::vector<Cell> out;
  // The pattern looks at the full candidate set, so dropping one tile does not turn its neighbours
  // from interior into edge tiles.
  for (auto [x, y] : candidates)
    if (KeepByPattern(rule.pattern, x, y, candidates)) out.push_back(Cell{x, y, z});
  return out;
}

}  // namespace

const std::vector<Silhouette>& Silhouettes() {
  static const std::vector<Silhouette> shapes = {
#include "tools/levelset/silhouettes.inc"
  };
  return shapes;
}

const std::vector<StackPlan>& StackPlans() {
  using P = LayerPattern;
  // Per layer: shift in x and y (1 = half a tile), which tiles of the
  // supported set stay, and whether half a footprint is support enough.
  static const std::vector<StackPlan> plans = {
      {"pyramid", {{1, 1, P::All}, {0, 0, P::All}, {1, 1, P::All}, {0, 0, P::All}, {1, 1, P::All}}},
      {"stepped", {{1, 0, P::All}, {0, 0, P::All}, {1, 0, P::All}, {0, 0, P::All}, {1, 0, P::All}}},
      {"terrace", {{0, 1, P::All}, {1, 0, P::Core}, {0, 1, P::All}, {1, 0, P::All}, {0, 1, P::All}}},
      {"rings", {{1, 1, P::Ring}, {0, 0, P::All}, {1, 1, P::Ring}, {0, 0, P::All}, {1, 1, P::All}}},
      {"bridges", {{1, 1, P::Pillars}, {0, 1, P::All, true}, {0, 0, P::All}, {1, 1, P::All}, {0, 0, P::All}}},
      {"towers", {{1, 1, P::Wings}, {0, 0, P::All}, {1, 1, P::All}, {0, 0, P::All}, {1, 1, P::All}}},
      {"keep", {{1, 1, P::Centre}, {0, 0, P::All}, {1, 1, P::All}, {0, 0, P::All}, {1, 1, P::All}}},
      {"checker", {{1, 1, P::Checker}, {0, 0, P::All, true}, {1, 1, P::All}, {0, 0, P::All}, {1, 1, P::All}}},
      {"stripes", {{1, 1, P::Stripes}, {1, 0, P::All}, {0, 1, P::All}, {1, 0, P::All}, {0, 1, P::All}}},
      {"arches", {{0, 1, P::Pillars}, {1, 1, P::All, true}, {0, 1, P::Core}, {1, 1, P::All}, {0, 0, P::All}}},
  };
  return plans;
}

Layout BottomLayer(const Silhouette& s) {
  Layout layout;
  int rows = static_cast<int>(s.rows.size());
  for (int r = 0; r < rows; ++r) {
    // Nine rows give y from 8 down to -8, eight rows give 7 down to -7.
    int y = (rows - 1) - r * kRowStep;
    const std::string& row = s.rows[r];
    for (int c = 0; c < static_cast<int>(row.size()); ++c)
      if (row[c] == kTileMark) layout.cells.push_back(Cell{c - kMaxAbsX, y, 0});
  }
  return layout;
}

Layout StackLayers(const Silhouette& s, const StackPlan& plan) {
  Layout layout = BottomLayer(s);
  std::vector<Cell> lower = layout.cells;
  // Parities of a plan are relative to the bottom's full rows, which stand at
  // odd x, and to the y of its rows.
  int baseY = static_cast<int>(s.rows.size()) - 1;
  int z = 1;
  for (const LayerRule& rule : plan.layers) {
    std::vector<Cell> layer = StackOne(lower, rule, z++, 1, baseY);
    // Nothing can rest on an empty layer, so the plan ends here and the result may have fewer
    // layers than the plan has rules.
    if (layer.empty()) break;
    layout.cells.insert(layout.cells.end(), layer.begin(), layer.end());
    lower = std::move(layer);
  }
  return layout;
}

Symmetry FindSymmetry(const Layout& layout) {
  // Both mirrors hold until a cell without its image turns up, so an empty layout counts as
  // symmetric both ways.
  Symmetry sym{true, true};
  for (const Cell& c : layout.cells) {
    if (layout.Find(-c.x, c.y, c.z) < 0) sym.mirrorX = false;
    if (layout.Find(c.x, -c.y, c.z) < 0) sym.mirrorY = false;
  }
  return sym;
}

std::vector<int> Orbit(const Layout& layout, int index, Symmetry sym) {
  const Cell& c = layout.cells[index];
  std::vector<int> out{index};
  auto add = [&](int x, int y) {
    int i = layout.Find(x, y, c.z);
    // A cell on an axis is its own image: (0, 4) under both mirrors yields two indices, not four.
    if (i >= 0 && std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
  };
  if (sym.mirrorX) add(-c.x, c.y);
  if (sym.mirrorY) add(c.x, -c.y);
  if (sym.mirrorX && sym.mirrorY) add(-c.x, -c.y);
  return out;
}

}  // namespace levelset
