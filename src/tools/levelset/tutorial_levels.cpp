#include <algorithm>

#include "tools/levelset/level_maker.h"

namespace levelset {
namespace {

// Level 1's tiles stand where the pair guide points, in the guide's order.
const EntryList kPairTiles = {{-4, 5, 0}, {4, 5, 0},  {-2, 1, 1}, {2, 1, 1},  {-3, 1, 0},
                              {3, 1, 0},  {-1, 1, 0}, {1, 1, 0},  {-1, 5, 0}, {1, 5, 0}};
const IntList kPairFaces = {5, 5, 14, 14, 23, 23, 2, 2, 31, 31};

// Level 10's flowers and seasons: two columns each, rows 0 and 2, nothing
// beside or above, so the guide can point at all eight at once.
const EntryList kFlowerFaces = {{-5, 2, 0, 351}, {-5, 0, 0, 352}, {-3, 2, 0, 353}, {-3, 0, 0, 354},
                                {1, 2, 0, 361},  {1, 0, 0, 362},  {3, 2, 0, 363},  {3, 0, 0, 364}};

void Row(Layout& l, int y, int z, int fromX, int toX) {
  for (int x = fromX; x <= toX; x += 2) l.cells.push_back(Cell{x, y, z});
}

}  // namespace

LevelRecord TutorialPairs() {
  LevelRecord r;
  r.id = 1;
  r.cardList = kPairTiles;
  r.valueList = kPairFaces;
  r.limitTime = TimeLimitFor(r, false);
  return r;
}

LevelRecord TutorialFlowers() {
  Layout l;
  for (const IntList& f : kFlowerFaces) l.cells.push_back(Cell{f[0], f[1], 0});
  // A pyramid above the flowers and one below, clear of rows 0 and 2.
  Row(l, 8, 0, -5, 5), Row(l, 6, 0, -7, 7), Row(l, 7, 1, -6, 6), Row(l, 7, 2, -3, 3), Row(l, 7, 3, 0, 0);
  Row(l, -4, 0, -5, 5), Row(l, -6, 0, -7, 7), Row(l, -8, 0, -5, 5);
  Row(l, -5, 1, -4, 4), Row(l, -7, 1, -4, 4), Row(l, -6, 2, -3, 3);
  LevelRecord r = RecordFromLayout(l, 10);
  r.NormalSetValueList = kFlowerFaces;
  r.limitTime = TimeLimitFor(r, false);
  return r;
}

}  // namespace levelset
