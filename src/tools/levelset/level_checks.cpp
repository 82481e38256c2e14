/*
 * Tests a level record against the board rules and collects a message for each breach. CheckLevel
 * first looks for broken entries in the raw lists, then builds a Layout from the record and passes
 * it to the shape, goal and elevator checks, which add to the same list of faults.
 * LayoutFromRecord skips entries it cannot place, so the list check is what reports those.
 * Solvability is tested by simulation: Play tracks which cells are gone and how many matches each
 * still needs, and PlayOnce makes random moves until the board is empty or stuck.
 */
#include "tools/levelset/level_checks.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "board/model/level_validator.h"
#include "tools/levelset/level_maker.h"
#include "tools/levelset/seeded_random.h"
#include "tools/levelset/shape_library.h"

namespace levelset {
namespace {

constexpr int kMaxAbsX = 7, kMaxAbsY = 8;
constexpr int kWaterFrom = 12;
constexpr int kWaterDrops = 12, kBoosterTiles = 10, kBoosterTops = 5;
constexpr int kTowerLayers = 3;
// A preset value above 100 is divided by 10 to get its face, so 351 counts as face 35.
constexpr int kFlower = 35, kSeason = 36, kPresetSplit = 100;
constexpr int kGoalRoom = 2;  // face kinds beyond the collect-faces goal's
constexpr int kLayersPerMultilayer = 3;

using Key = std::tuple<int, int, int>;
// Reads three numbers without a check, so callers test the entry's size first.
Key KeyOf(const IntList& e) { return {e[0], e[1], e[2]}; }
int SizeOf(const std::optional<EntryList>& l) { return l ? static_cast<int>(l->size()) : 0; }

// The free rule over the cells still on the board.
bool IsFree(const Layout& l, const std::vector<bool>& gone, int i) {
  const Cell& a = l.cells[i];
  bool left = false, right = false;
  for (int j = 0; j < l.Count(); ++j) {
    if (j == i || gone[j]) continue;
    const Cell& b = l.cells[j];
    // Strict, so tiles that meet only at a corner do not block each other, while a neighbour
    // shifted by half a tile does.
    bool yMeet = std::min(a.MaxY(), b.MaxY()) > std::max(a.MinY(), b.MinY());
    // A cell higher up blocks by any overlap. One that shares a layer blocks only by touching a
    // side, and it takes both sides: a tile at x = 0 is held by neighbours at -2 and 2 together,
    // but not by one of them.
    if (b.z > a.TopZ()) {
      if (FootprintsOverlap(a, b)) return false;
    } else if (b.TopZ() >= a.z && yMeet) {
      left = left || b.MaxX() == a.MinX();
      right = right || b.MinX() == a.MaxX();
    }
  }
  return !(left && right);
}

// The state of one simulated game. It keeps a reference to the layout, which must outlive it, and
// changes only its own vectors and counter, so one layout serves many games.
struct Play {
  const Layout& l;
  std::vector<bool> gone;
  std::vector<int> layers;  // matches each tile still needs
  int left;

  explicit Play(const Layout& layout) : l(layout), gone(layout.Count(), false), layers(layout.Count(), 1) {
    for (int i = 0; i < l.Count(); ++i)
      if (l.cells[i].kind == CellKind::Multilayer) layers[i] = kLayersPerMultilayer;
    left = l.Count();
  }
  void Take(int i) {
    // A multilayer tile stays on the board, still blocking others, until its third match.
    if (--layers[i] > 0) return;
    gone[i] = true;
    --left;
  }
  std::vector<int> Free(CellKind kind) const {
    std::vector<int> out;
    for (int i = 0; i < l.Count(); ++i) {
      // Multilayer tiles are matched along with plain ones, so asking for plain tiles returns
      // both.
      bool common = kind == CellKind::Plain && l.cells[i].kind == CellKind::Multilayer;
      if (!gone[i] && (l.cells[i].kind == kind || common) && IsFree(l, gone, i)) out.push_back(i);
    }
    return out;
  }
  // Goals that leave by themselves go first, as in play.
  bool TakeLoners() {
    // Returns on the first free shell, as taking it may free others and the list would be out of
    // date.
    for (int i : Free(CellKind::Shell)) return Take(i), true;
    int pond = -1, fishLeft = 0;
    for (int i = 0; i < l.Count(); ++i) {
      if (gone[i]) continue;
      if (l.cells[i].kind == CellKind::Pond) pond = i;
      if (l.cells[i].kind == CellKind::Fish) ++fishLeft;
    }
    // Fish can leave only while the pond itself is free.
    if (pond < 0 || !IsFree(l, gone, pond)) return false;
    for (int i : Free(CellKind::Fish)) {
      Take(i);
      // The pond goes together with the last fish. With two fish left, the first call takes one
      // and the second takes the other and the pond.
      if (fishLeft == 1) Take(pond);
      return true;
    }
    return false;
  }
  bool TakePair(CellKind kind, SeededRandom& random) {
    std::vector<int> free = Free(kind);
    if (free.size() < 2) return false;
    random.Shuffle(free);
    // The two indices are always different tiles, so a multilayer tile cannot be matched with
    // itself.
    Take(free[0]), Take(free[1]);
    return true;
  }
};

bool PlayOnce(const Layout& layout, SeededRandom& random) {
  Play play(layout);
  // Each successful move uses up at least one match, so the loop ends. False means only that this
  // run of random picks got stuck.
  while (play.left > 0) {
    if (play.TakeLoners() || play.TakePair(CellKind::Amber, random) || play.TakePair(CellKind::Plain, random))
      continue;
    return false;
  }
  return true;
}

// The pond can open while every fish is still on the board.
bool PondOpensBeforeFish(const Layout& l) {
  std::vector<bool> gone(l.Count(), false);
  int pond = -1;
  // Strips every free tile except pond and fish, without regard to pairs, until a pass removes
  // nothing. Taking a tile away can only free others, so the order does not change the result.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < l.Count(); ++i) {
      CellKind k = l.cells[i].kind;
      if (k == CellKind::Pond) pond = i;
      if (gone[i] || k == CellKind::Pond || k == CellKind::Fish || !IsFree(l, gone, i)) continue;
      gone[i] = true;
      changed = true;
    }
  }
  return pond >= 0 && IsFree(l, gone, pond);
}

bool LoneOnLayer(const Layout& l, int i) {
  const Cell& c = l.cells[i];
  for (int j = 0; j < l.Count(); ++j) {
    const Cell& o = l.cells[j];
    // The limits are inclusive, so a tile touching only at a corner is company too: two tiles 2
    // apart in both x and y are not lone.
    if (j != i && o.z == c.z && std::abs(o.x - c.x) <= c.sx + o.sx && std::abs(o.y - c.y) <= c.sy + o.sy)
      return false;
  }
  return true;
}

// A column of lone tiles at least three layers high.
bool TallLoneTower(const Layout& l, int i) {
  int height = 0;
  for (int cur = i; cur >= 0 && LoneOnLayer(l, cur); ++height) {
    // If two small tiles support this one, they touch each other and neither is lone, so it does
    // not matter which is kept.
    int below = -1;
    for (int j = 0; j < l.Count(); ++j)
      if (l.cells[j].z == l.cells[cur].z - 1 && FootprintsOverlap(l.cells[j], l.cells[cur])) below = j;
    cur = below;
  }
  return height >= kTowerLayers;
}

void CheckShape(const LevelRecord& level, const Layout& l, std::vector<std::string>& faults) {
  auto fault = [&](const std::string& m) { faults.push_back(m); };
  for (int i = 0; i < l.Count(); ++i) {
    const Cell& c = l.cells[i];
    if (std::abs(c.x) > kMaxAbsX || std::abs(c.y) > kMaxAbsY || c.TopZ() >= kMaxLayers)
      fault("tile outside the board at " + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
            std::to_string(c.z));
    if (!RestsOnLayerBelow(l, i)) fault("floating tile at layer " + std::to_string(c.z));
    for (int j = i + 1; j < l.Count(); ++j) {
      const Cell& o = l.cells[j];
      // Compares layer ranges rather than single layers, so a cell more than one layer high is
      // tested on each layer it fills.
      bool layersMeet = std::min(c.TopZ(), o.TopZ()) >= std::max(c.z, o.z);
      if (layersMeet && FootprintsOverlap(c, o)) fault("cells overlap on a layer");
    }
    // Only a tile on the third layer or higher can top a tower of three, so lower ones skip the
    // walk down.
    if (c.z >= kTowerLayers - 1 && TallLoneTower(l, i)) fault("tall lone tower");
  }
  if (l.CountOnLayer(0) > kMaxBottomTiles) fault("too many tiles on the bottom layer");
  if (FitScale(l) < kMinFitScale) fault("board too large to fit");
  // Levels 1 and 10 are exempt from the centring and symmetry rules below.
  if (level.id == 1 || level.id == 10) return;
  int minX = 99, maxX = -99, minY = 99, maxY = -99;
  for (const Cell& c : l.cells)
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x), minY = std::min(minY, c.y),
    maxY = std::max(maxY, c.y);
  // Tile centres from -6 to 6 add up to 0 and pass; -6 to 4 gives -2 and fails.
  if (minX + maxX != 0 || minY + maxY != 0) fault("board not centred");
  if (!FindSymmetry(l).Any()) fault("board not symmetric");
}

void CheckGoals(const LevelRecord& level, const Layout& l, std::vector<std::string>& faults) {
  auto fault = [&](const std::string& m) { faults.push_back(m); };
  // Indexed by the number behind each CellKind, so the picks below depend on the enum's values,
  // which must stay under 11.
  int counts[11] = {};
  for (const Cell& c : l.cells) ++counts[static_cast<int>(c.kind)];
  int plain = counts[0], amber = counts[1], shells = counts[2], ml = counts[4], fish = counts[10];
  int presets = SizeOf(level.NormalSetValueList);
  // Each multilayer tile counts as three faces, while hints, bombs and presets are set apart. With
  // 40 plain, 2 multilayer, 1 hint, 1 bomb and 2 presets, 40 + 6 - 4 = 42 is even and passes.
  if ((plain + kLayersPerMultilayer * ml - level.HintSize - level.BombSize - presets) % 2 != 0)
    fault("plain faces do not pair up");
  if (amber % 2 != 0) fault("odd number of amber tiles");
  if (level.FlyCardSize % 2 != 0 || level.GoldFishSize % 2 != 0) fault("odd moving-goal or gold-fish count");
  for (int i = 0; i < l.Count(); ++i) {
    const Cell& c = l.cells[i];
    if (c.kind == CellKind::Shell && (c.sx != 2 || c.sy != 2 || c.sz != 1)) fault("shell not of size 2,2,1");
    if (c.kind == CellKind::Shell && !l.HasAbove(i)) fault("shell starts uncovered");
  }
  // The edge rule applies only to boards with goal cells or elevators. A shell centred at x = 4
  // reaches 5 by this measure, so some cell centre must lie at 5 or beyond.
  if (shells + fish + amber + ml + counts[3] > 0 || level.upDownCardPosList) {
    int minX = 99, maxX = -99, minY = 99, maxY = -99;
    for (const Cell& c : l.cells)
      minX = std::min(minX, c.x), maxX = std::max(maxX, c.x), minY = std::min(minY, c.y),
      maxY = std::max(maxY, c.y);
    for (const Cell& c : l.cells)
      if ((c.sx > 1 || c.sy > 1) && (c.x - (c.sx - 1) < minX || c.x + (c.sx - 1) > maxX ||
                                     c.y - (c.sy - 1) < minY || c.y + (c.sy - 1) > maxY))
        fault("large cell on the board's edge");
  }
  if (level.containerCardPos) {
    if (fish == 0) fault("pond without fish");
    if (!PondOpensBeforeFish(l)) fault("pond cannot open while fish remain");
  }
  if (level.SetOtherTargetValueList) {
    int wanted = 0;
    for (const IntList& e : *level.SetOtherTargetValueList) {
      // A malformed entry is reported but does not end the loop, so the later lines test the size
      // again before reading.
      if (e.size() != 2 || e[1] <= 0 || e[1] % 2 != 0) fault("collect-faces count not even");
      int last = level.id < 10 ? 34 : 36;
      if (e.size() == 2 && (e[0] < 1 || e[0] > last)) fault("collect-faces face out of range");
      if (e.size() == 2) wanted += e[1];
    }
    if (level.LimitCardTypeNum < SizeOf(level.SetOtherTargetValueList) + kGoalRoom)
      fault("too few face kinds");
    if (level.FlyCardSize > 0 || ml > 0) fault("collect-faces mixed with moving goal or multilayer");
    if (wanted > plain - level.HintSize - level.BombSize - level.GoldFishSize)
      fault("collect-faces asks too much");
  }
  if (level.id >= kWaterFrom) {
    // What is left once props, gold fish, presets and moving goals have their tiles must hold 12
    // drops and 10 boosters, so 22 tiles. At least five plain tiles must also start uncovered.
    int ordinary = plain - level.HintSize - level.BombSize - level.GoldFishSize - presets - level.FlyCardSize;
    int tops = 0;
    for (int i = 0; i < l.Count(); ++i) tops += l.cells[i].kind == CellKind::Plain && !l.HasAbove(i);
    if (ordinary < kWaterDrops + kBoosterTiles || tops < kBoosterTops)
      fault("no room for water drops and boosters");
  }
}

void CheckElevators(const LevelRecord& level, const Layout& l, std::vector<std::string>& faults) {
  if (!level.upDownCardPosList) return;
  for (const IntList& e : *level.upDownCardPosList) {
    // An entry is x, y, layer, lift height and direction, and the layer must be 0.
    if (e.size() != 5 || e[2] != 0 || e[3] < 1) {
      faults.push_back("elevator entry malformed or off the bottom");
      continue;
    }
    int base = l.Find(e[0], e[1], 0);
    if (base < 0) {
      faults.push_back("elevator under no tile");
      continue;
    }
    // Counts the tiles stacked at exactly this x and y from the bottom up, stopping at the first
    // gap.
    int column = 0;
    while (l.Find(e[0], e[1], column) >= 0) ++column;
    for (int i = 0; i < l.Count(); ++i) {
      const Cell& c = l.cells[i];
      bool inColumn = c.x == e[0] && c.y == e[1] && c.z < column;
      if (inColumn && c.kind != CellKind::Plain) faults.push_back("elevator carries a goal tile");
      // A tile off the column's centre but overlapping its base would lie partly on the moving
      // column.
      if (!inColumn && FootprintsOverlap(c, l.cells[base]) && c.z > 0)
        faults.push_back("elevator column overlapped");
      if (!inColumn && FootprintsOverlap(c, l.cells[base]) && c.kind == CellKind::Pond)
        faults.push_back("pond on an elevator");
    }
    // A column of 5 lifted by 1 just fits the 6 layers; lifted by 2 it does not.
    if (column + e[3] > kMaxLayers) faults.push_back("elevator lifts above the top layer");
  }
}

// Reads cardList without a check, so CheckLevel must have found it present.
void CheckLists(const LevelRecord& level, std::vector<std::string>& faults) {
  std::set<Key> tiles, special;
  for (const IntList& e : *level.cardList)
    if (e.size() != 3 || !tiles.insert(KeyOf(e)).second) faults.push_back("tile listed twice or malformed");
  // Each list claims its tiles in `special`, so a tile claimed a second time is caught whichever
  // lists are involved.
  auto claim = [&](const std::optional<EntryList>& list, size_t width) {
    if (!list) return;
    for (const IntList& e : *list) {
      if (e.size() != width || !tiles.count(KeyOf(e)))
        faults.push_back("kind entry points at no tile");
      else if (!special.insert(KeyOf(e)).second)
        faults.push_back("tile in two kind lists");
    }
  };
  claim(level.autoClearTargetPosList, 6);
  claim(level.targetCardPosList, 3);
  claim(level.multiLayerCardPosList, 3);
  claim(level.goodsCardPosList, 3);
  if (level.containerCardPos) claim(EntryList{*level.containerCardPos}, 3);
  if (!level.NormalSetValueList) return;
  int flowers = 0, seasons = 0;
  std::vector<int> plainFaces(37, 0);
  for (const IntList& e : *level.NormalSetValueList) {
    // Runs after all claims, since a preset may sit only on a tile that no kind list has taken.
    if (e.size() != 4 || !tiles.count(KeyOf(e)) || special.count(KeyOf(e))) {
      faults.push_back("preset face on no plain tile");
      continue;
    }
    int face = e[3] > kPresetSplit ? e[3] / 10 : e[3];
    // Flowers and seasons are each counted as one group, while faces 1 to 34 must each be even on
    // their own.
    flowers += face == kFlower, seasons += face == kSeason;
    if (face >= 1 && face < kFlower) ++plainFaces[face];
  }
  bool odd = flowers % 2 || seasons % 2;
  for (int n : plainFaces) odd = odd || n % 2;
  if (odd) faults.push_back("preset faces do not pair up");
}

}  // namespace

// Builds every cell at its default size and kind, then lets the kind lists mark them. Entries of
// the wrong length or pointing at no cell are passed over.
Layout LayoutFromRecord(const LevelRecord& level) {
  Layout l;
  if (!level.cardList) return l;
  for (const IntList& e : *level.cardList)
    if (e.size() == 3) l.cells.push_back(Cell{e[0], e[1], e[2]});
  auto mark = [&l](const std::optional<EntryList>& list, CellKind kind) {
    if (!list) return;
    for (const IntList& e : *list) {
      int i = e.size() >= 3 ? l.Find(e[0], e[1], e[2]) : -1;
      if (i < 0) continue;
      l.cells[i].kind = kind;
      // Only six-number entries carry a size; the others leave the cell as it was.
      if (e.size() == 6) l.cells[i].sx = e[3], l.cells[i].sy = e[4], l.cells[i].sz = e[5];
    }
  };
  mark(level.autoClearTargetPosList, CellKind::Shell);
  mark(level.targetCardPosList, CellKind::Amber);
  mark(level.multiLayerCardPosList, CellKind::Multilayer);
  if (level.containerCardPos && level.containerCardPos->size() == 3) {
    const IntList& p = *level.containerCardPos;
    int i = l.Find(p[0], p[1], p[2]);
    if (i >= 0) {
      // The record holds only the pond's position, so its 3 by 2 size is set here and must match
      // the one GoalPlacer carves. Fish are marked only when the pond is found.
      l.cells[i].kind = CellKind::Pond, l.cells[i].sx = 3, l.cells[i].sy = 2, l.cells[i].sz = 1;
      mark(level.goodsCardPosList, CellKind::Fish);
    }
  }
  return l;
}

std::vector<std::string> CheckLevel(const LevelRecord& level) {
  std::vector<std::string> faults;
  // The checks below read cardList directly, so a missing list has to end here.
  if (!level.cardList || static_cast<int>(level.cardList->size()) < kLeastTiles) {
    faults.push_back("fewer than ten tiles");
    return faults;
  }
  CheckLists(level, faults);
  Layout l = LayoutFromRecord(level);
  CheckShape(level, l, faults);
  CheckGoals(level, l, faults);
  CheckElevators(level, l, faults);
  if (level.difficulty != 1 && level.difficulty != 2) faults.push_back("difficulty neither 1 nor 2");
  // The stored limit must equal the computed one, so a change to TimeLimitFor also faults records
  // that were written with the old result.
  if (level.limitTime != TimeLimitFor(level, level.difficulty == 2))
    faults.push_back("time limit off the work");
  // The seed comes from the level's id, so a given level is tried with the same seed on every run.
  if (!FindsRemovalOrder(level, static_cast<uint64_t>(level.id), 20))
    faults.push_back("no removal order found");
  // The game refuses a level that its validator faults.
  for (const LevelFault& f : LevelValidator::Check(level, "level " + std::to_string(level.id)))
    faults.push_back(f.Text());
  return faults;
}

// True proves that an order exists; false says only that none turned up in `tries` games. One
// generator serves all the games, so each carries on from the last one's draws. A layout with no
// cells succeeds at the first try.
bool FindsRemovalOrder(const LevelRecord& level, uint64_t seed, int tries) {
  Layout l = LayoutFromRecord(level);
  SeededRandom random(seed * 7919 + 17);
  for (int t = 0; t < tries; ++t)
    if (PlayOnce(l, random)) return true;
  return false;
}

}  // namespace levelset
