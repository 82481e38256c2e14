#pragma once
// The designed silhouettes of the level set and the rules that stack layers on
// them. A silhouette is the bottom layer drawn by hand; a stacking plan says
// how each further layer sits on the one below (aligned, shifted half a tile,
// a ring, pillars that a bridge then spans). The builder combines the two.
#include <string>
#include <vector>

#include "tools/levelset/board_layout.h"

namespace levelset {

struct Silhouette {
  std::string name;
  // Rows from the top; each character is one grid unit of x from -7 to 7 and
  // 'o' marks a tile centre. Rows are two units apart.
  std::vector<std::string> rows;
};

enum class LayerPattern { All, Core, Ring, Pillars, Checker, Centre, Wings, Stripes };

struct LayerRule {
  // 0 keeps the upper tiles on the bottom's lattice; 1 shifts them half a tile.
  int parityX = 0;
  int parityY = 0;
  LayerPattern pattern = LayerPattern::All;
  bool halfSupport = false;  // a tile may rest on half its footprint (bridges, arches)
};

struct StackPlan {
  std::string name;
  std::vector<LayerRule> layers;  // the layers above the bottom one, lowest first
};

const std::vector<Silhouette>& Silhouettes();
const std::vector<StackPlan>& StackPlans();

// The bottom layer of a silhouette, centred on (0, 0).
Layout BottomLayer(const Silhouette& s);
// The silhouette with every layer of the plan stacked on it.
Layout StackLayers(const Silhouette& s, const StackPlan& plan);

// Mirror symmetries a set of cells has: left-right (x to -x), top-bottom (y to -y).
struct Symmetry {
  bool mirrorX = false;
  bool mirrorY = false;
  bool Any() const { return mirrorX || mirrorY; }
};
Symmetry FindSymmetry(const Layout& layout);
// The cells a symmetry maps the given cell to (itself included), as indices.
std::vector<int> Orbit(const Layout& layout, int index, Symmetry sym);

}  // namespace levelset
