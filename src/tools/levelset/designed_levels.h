#pragma once
// The opening levels drawn by hand, one entry a level: each layer is a set of
// rows drawn as in the silhouettes, placed at its own layer and height so that
// a layer may sit half a tile off the one below. The level maker puts the goals
// on these and the builder deals and checks them like every other level.
#include <string>
#include <vector>

#include "tools/levelset/board_layout.h"

namespace levelset {

struct DesignedRows {
  int z = 0;
  int topY = 0;  // grid y of the first row; the rows below step two units down
  std::vector<std::string> rows;
};

struct DesignedLevel {
  int id = 0;
  std::string name;
  std::vector<DesignedRows> layers;
};

// The drawn level for this id, or null when the id is built from the table.
const DesignedLevel* FindDesignedLevel(int id);

// The drawn tiles, centred on (0, 0).
Layout DesignedLayout(const DesignedLevel& level);

}  // namespace levelset
