/*
 * Answers overlap, support and scale questions by scanning the cell list afresh on each call, so
 * changing cells needs no update step. Overlap tests all go through OverlapArea, which makes cells
 * that only share an edge count as apart. Indices from Find and Above refer to the current order,
 * so SortForFile can invalidate them.
 */
#include "tools/levelset/board_layout.h"

#include <algorithm>
#include <tuple>

namespace levelset {
namespace {

// Screen geometry of the board view: pixels per grid unit and per layer, the
// insets added around the tile centres, and the largest board on screen.
constexpr double kUnitX = 108.5;
constexpr double kUnitY = 138.0;
constexpr double kLayerShift = 20.0;
constexpr double kInsetWidth = 109.2 + 202.8;
constexpr double kInsetHeight = 180.3 + 138.7;
constexpr double kMaxHeight = 1320.0;
constexpr double kMaxWidth = 1020.0;
constexpr double kMaxScale = 0.7;

// The clamp matters because OverlapArea multiplies two spans: two negative gaps would otherwise
// give a positive area.
int SpanOverlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

bool FootprintsOverlap(const Cell& a, const Cell& b) { return OverlapArea(a, b) > 0; }

int OverlapArea(const Cell& a, const Cell& b) {
  return SpanOverlap(a.MinX(), a.MaxX(), b.MinX(), b.MaxX()) *
         SpanOverlap(a.MinY(), a.MaxY(), b.MinY(), b.MaxY());
}

int Layout::CountOnLayer(int z) const {
  return static_cast<int>(std::count_if(cells.begin(), cells.end(), [z](const Cell& c) { return c.z == z; }));
}

int Layout::Layers() const {
  // Starting at -1 makes an empty board report 0 layers.
  int top = -1;
  for (const Cell& c : cells) top = std::max(top, c.TopZ());
  return top + 1;
}

int Layout::Find(int x, int y, int z) const {
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].x == x && cells[i].y == y && cells[i].z == z) return static_cast<int>(i);
  return -1;
}

std::vector<int> Layout::Above(int index) const {
  std::vector<int> out;
  const Cell& c = cells[index];
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].z > c.TopZ() && FootprintsOverlap(c, cells[i])) out.push_back(static_cast<int>(i));
  return out;
}

void Layout::SortForFile() {
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return std::tuple(a.z, -a.y, a.x) < std::tuple(b.z, -b.y, b.x);
  });
}

bool RestsOnLayerBelow(const Layout& layout, int index) {
  const Cell& c = layout.cells[index];
  if (c.z == 0) return true;
  int area = 0;
  for (const Cell& o : layout.cells)
    if (o.TopZ() == c.z - 1) area += OverlapArea(c, o);
  // Spans are twice the size, hence the 4. A 1 by 1 cell has area 4: a lower tile shifted one unit
  // along one axis covers 2 and is enough, one shifted on both axes covers 1 and is not, but two
  // such corners add up.
  int footprint = 4 * c.sx * c.sy;
  return area > 0 && 2 * area >= footprint;
}

double FitScale(const Layout& layout) {
  if (layout.cells.empty()) return kMaxScale;
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const Cell& c : layout.cells) {
    double px = c.x * kUnitX - c.z * kLayerShift;
    double py = c.y * kUnitY + c.z * kLayerShift;
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
  }
  double w = maxX - minX + kInsetWidth;
  double h = maxY - minY + kInsetHeight;
  // Comparing aspect ratios picks the side that limits the fit. One cell measures 312 by 319, so
  // width decides, and 1020 / 312 is then capped at 0.7.
  double scale = h / w > kMaxHeight / kMaxWidth ? kMaxHeight / h : kMaxWidth / w;
  return std::min(scale, kMaxScale);
}

uint64_t LayoutFingerprint(const Layout& layout) {
  std::vector<std::tuple<int, int, int, int, int>> keys;
  for (const Cell& c : layout.cells) keys.emplace_back(c.z, c.y, c.x, c.sx, c.sy);
  // Sorting makes the result independent of cell order. Kind and sz are not in the keys, so
  // layouts differing only in those share a fingerprint.
  std::sort(keys.begin(), keys.end());
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int v) {
    h ^= static_cast<uint64_t>(static_cast<uint32_t>(v));
    h *= 1099511628211ull;
  };
  for (auto [z, y, x, sx, sy] : keys) mix(z), mix(y), mix(x), mix(sx), mix(sy);
  return h;
}

}  // namespace levelset
