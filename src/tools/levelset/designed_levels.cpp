#include "tools/levelset/designed_levels.h"

#include <algorithm>

namespace levelset {
namespace {

constexpr int kLeftX = -7;  // the grid x of a row's first character
constexpr int kRowStep = 2;
constexpr char kTileMark = 'o';

// clang-format off
const std::vector<DesignedLevel> kDesigned = {
#include "tools/levelset/designed_levels.inc"
};
// clang-format on

}  // namespace

const DesignedLevel* FindDesignedLevel(int id) {
  auto it =
      std::find_if(kDesigned.begin(), kDesigned.end(), [id](const DesignedLevel& d) { return d.id == id; });
  return it == kDesigned.end() ? nullptr : &*it;
}

Layout DesignedLayout(const DesignedLevel& level) {
  Layout layout;
  for (const DesignedRows& part : level.layers)
    for (size_t r = 0; r < part.rows.size(); ++r)
      for (size_t c = 0; c < part.rows[r].size(); ++c)
        if (part.rows[r][c] == kTileMark)
          layout.cells.push_back(
              Cell{kLeftX + static_cast<int>(c), part.topY - kRowStep * static_cast<int>(r), part.z});
  if (layout.cells.empty()) return layout;
  // Drawings need not start at the board's middle row; the board is centred on
  // its tile centres, and a drawing is kept to an even span so the shift is whole.
  auto [minY, maxY] = std::minmax_element(layout.cells.begin(), layout.cells.end(),
                                          [](const Cell& a, const Cell& b) { return a.y < b.y; });
  auto [minX, maxX] = std::minmax_element(layout.cells.begin(), layout.cells.end(),
                                          [](const Cell& a, const Cell& b) { return a.x < b.x; });
  int shiftX = (minX->x + maxX->x) / 2, shiftY = (minY->y + maxY->y) / 2;
  for (Cell& cell : layout.cells) cell.x -= shiftX, cell.y -= shiftY;
  return layout;
}

}  // namespace levelset
