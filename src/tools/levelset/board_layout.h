#pragma once
// A board as the level set sees it while building: cells with position, size
// and kind, and the geometry questions the builder and its checks ask (what
// overlaps, what rests on what, what is free). The builder owns one per level
// it makes; nothing here knows the file format.
#include <cstdint>
#include <string>
#include <vector>

namespace levelset {

// Kinds a level file can give a cell; the numbers are the file's.
enum class CellKind : int {
  Plain = 0,
  Amber = 1,       // pairs with any other amber tile
  Shell = 2,       // leaves by itself once nothing covers it
  Pond = 3,        // holds the fish; leaves with the last of them
  Multilayer = 4,  // three faces, one match each
  Fish = 10,       // sits in the pond once uncovered
};

struct Cell {
  int x = 0, y = 0, z = 0;
  int sx = 1, sy = 1, sz = 1;
  CellKind kind = CellKind::Plain;

  int MinX() const { return x - sx; }
  int MaxX() const { return x + sx; }
  int MinY() const { return y - sy; }
  int MaxY() const { return y + sy; }
  int TopZ() const { return z + sz - 1; }
  bool SamePos(const Cell& o) const { return x == o.x && y == o.y && z == o.z; }
};

// True when the open x and y spans of the two cells meet.
bool FootprintsOverlap(const Cell& a, const Cell& b);
// Area, in grid units squared, of a's footprint that b covers.
int OverlapArea(const Cell& a, const Cell& b);

struct Layout {
  std::vector<Cell> cells;

  int Count() const { return static_cast<int>(cells.size()); }
  int CountOnLayer(int z) const;
  int Layers() const;
  int Find(int x, int y, int z) const;  // index, or -1
  // Cells lying wholly above c that overlap it.
  std::vector<int> Above(int index) const;
  bool HasAbove(int index) const { return !Above(index).empty(); }
  // Indices sorted as the file lists them: layer by layer, rows top down, left to right.
  void SortForFile();
};

// True for a bottom cell, or one resting on at least half its footprint.
bool RestsOnLayerBelow(const Layout& layout, int index);

// The fit scale the board view would choose for these tile centres.
double FitScale(const Layout& layout);

// A 64-bit fingerprint of positions and sizes, for spotting a layout used twice.
uint64_t LayoutFingerprint(const Layout& layout);

}  // namespace levelset
