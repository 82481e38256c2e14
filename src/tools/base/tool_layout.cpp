/*
 * Turns cells into single numbers and merges layouts through a set of them, which keeps the order
 * of first appearance.
 */
#include "tools/base/tool_layout.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/util_geometry.h"

namespace tools {

namespace {
constexpr int64_t kSpan = 1 << 20;  // coordinates stay far inside this
}

int64_t CellKey(int x, int y, int layer) {
  // The shift makes negative coordinates non-negative, and the layer fills the low 1024 values.
  // Keys are therefore unique while x and y stay within the span and layers within 0 to 1023.
  return ((int64_t{x} + kSpan) * (2 * kSpan) + (int64_t{y} + kSpan)) * 1024 + layer;
}

int64_t PointKey(int x, int y) { return (int64_t{x} + kSpan) * (2 * kSpan) + (int64_t{y} + kSpan); }

// Keeps a pointer, so the layout must outlive the set.
LayoutSet::LayoutSet(Layout& target) : m_Target(&target) {
  for (const Pos& p : target) m_Keys.insert(CellKey(p));
}

bool LayoutSet::Add(const Pos& p) {
  if (!m_Keys.insert(CellKey(p)).second) return false;
  m_Target->push_back(p);
  return true;
}

void AddRangeDeduplication(Layout& layout, const Layout& more) {
  LayoutSet set(layout);
  for (const Pos& p : more) set.Add(p);
}

void SortLayout(Layout& layout) {
  std::stable_sort(layout.begin(), layout.end(), [](const Pos& a, const Pos& b) {
    return Dorvane::Util::LevelDataComapre({X(a), Y(a), L(a)}, {X(b), Y(b), L(b)}) < 0;
  });
}

bool HaveIntersection(const Layout& layout, const Pos& p) {
  return std::any_of(layout.begin(), layout.end(), [&](const Pos& q) {
    // Tiles are 2 wide: a distance of 1 overlaps, while 2 only touches.
    return L(q) == L(p) && std::abs(X(q) - X(p)) < 2 && std::abs(Y(q) - Y(p)) < 2;
  });
}

Layout TilesOfLayer(const Layout& layout, int layer) {
  Layout out;
  for (const Pos& p : layout)
    if (L(p) == layer) out.push_back(p);
  return out;
}

}  // namespace tools
