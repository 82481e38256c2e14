#pragma once
// Turns plain tiles of a finished layout into goal tiles: shells and the pond
// replace blocks of tiles with one large cell, fish, amber and multilayer
// tiles are chosen among plain ones, elevators go under free-standing columns.
// Every choice keeps the layout's mirror symmetry. The level maker owns it.
#include <vector>

#include "tools/levelset/board_layout.h"
#include "tools/levelset/seeded_random.h"
#include "tools/levelset/shape_library.h"

namespace levelset {

struct Elevator {
  int x = 0, y = 0, height = 1, dir = 1;
};

class GoalPlacer {
 public:
  GoalPlacer(Layout& layout, SeededRandom& random);

  // Each returns false, leaving the layout as it was, when the board has no room.
  bool PlaceShells(int wanted);
  bool PlacePond(int fish);
  bool PlaceAmber(int wanted);
  bool PlaceMultilayer(int wanted);
  bool PlaceElevators(int wanted, int dir);

  const std::vector<Elevator>& Elevators() const { return m_Elevators; }

 private:
  // Puts a large cell at (x, y, z), takes out the tiles of its layer under it
  // and the tiles above that no longer rest on anything. False when it would
  // uncover the cell, break the symmetry or reach past the board's edge.
  bool Carve(int x, int y, int z, int sx, int sy, CellKind kind, bool mustBeCovered);
  bool InsideEdges(const Cell& big) const;
  void DropUnsupported();
  std::vector<std::vector<int>> PlainOrbits(bool (*fits)(const Layout&, int)) const;
  // Whether tile b must leave before tile a can, or a before b: one lies
  // over the other, or over a tile that lies over it.
  bool InOneStack(int a, int b) const;
  // With `apart`, no two tiles taken may stand in one stack.
  bool TakeOrbits(std::vector<std::vector<int>> orbits, int wanted, CellKind kind, bool apart = false);

  Layout& m_Layout;
  SeededRandom& m_Random;
  Symmetry m_Symmetry;
  std::vector<Elevator> m_Elevators;
};

}  // namespace levelset
