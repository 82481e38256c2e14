#pragma once
// Layouts of the level tools: lists of tile positions [x, y, layer] (and
// optionally a size), x and y in half-tile units so that touching tiles
// stand 2 apart. These helpers merge without repeats, sort in the saved
// files' order and test overlap; the generators build on them.
#include <cstdint>
#include <unordered_set>

#include "board/model/game_level.h"

namespace tools {

using Pos = IntList;
using Layout = EntryList;

inline int X(const Pos& p) { return p.size() > 0 ? p[0] : 0; }
inline int Y(const Pos& p) { return p.size() > 1 ? p[1] : 0; }
inline int L(const Pos& p) { return p.size() > 2 ? p[2] : 0; }
inline Pos At(int x, int y, int layer) { return Pos{x, y, layer}; }

// One number for a cell (x, y, layer), for sets and maps.
int64_t CellKey(int x, int y, int layer);
inline int64_t CellKey(const Pos& p) { return CellKey(X(p), Y(p), L(p)); }
// One number for a point (x, y) whatever the layer.
int64_t PointKey(int x, int y);

// A layout with a set of its cells beside it, so repeated merges stay cheap.
class LayoutSet {
 public:
  LayoutSet() = default;
  explicit LayoutSet(Layout& target);
  // Appends when no tile with the same cell is present; true when added.
  bool Add(const Pos& p);
  bool Contains(const Pos& p) const { return m_Keys.count(CellKey(p)) != 0; }

 private:
  Layout* m_Target = nullptr;
  std::unordered_set<int64_t> m_Keys;
};

// Appends each tile of `more` whose cell is not yet in the layout.
void AddRangeDeduplication(Layout& layout, const Layout& more);
// Layer ascending, then x - y ascending; equal keys keep their order.
void SortLayout(Layout& layout);
// Whether any tile of the layout on the tile's layer overlaps its 2 x 2 square.
bool HaveIntersection(const Layout& layout, const Pos& p);
// Tiles of one layer, in layout order.
Layout TilesOfLayer(const Layout& layout, int layer);

}  // namespace tools
