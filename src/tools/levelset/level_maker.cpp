/*
 * Builds a level record from a plan, either by searching silhouettes and stack plans at random or
 * from a designed layout. MakeLevel stacks a shape, trims it to the planned tile count and hands
 * it to FinishLevel; MakeDesignedLevel hands over its layout directly. FinishLevel places the
 * goals, evens the plain tiles, converts the layout to a record and sets the time limit, in that
 * order, since each step depends on the cells left by the one before. A failed goal gives up that
 * layout, and MakeLevel goes on to the next combination.
 */
#include "tools/levelset/level_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/levelset/designed_levels.h"
#include "tools/levelset/goal_placer.h"
#include "tools/levelset/seeded_random.h"
#include "tools/levelset/shape_library.h"

namespace levelset {
namespace {

constexpr double kSecondsPerPair = 2.5;
constexpr double kThreeStarsEarly = 0.6;  // share of the time left for three stars, levels up to 20
constexpr double kThreeStarsLate = 0.5;
constexpr int kEarlyStarsUpTo = 20;
constexpr int kTimeStep = 5;
constexpr int kMinTime = 30;
// A silhouette carries a stack of at most this many times its own tiles, and
// at least this share of the planned tiles lies on the bottom.
constexpr double kMinBottomShare = 0.34;
// Trimming takes whole mirror groups and can overshoot: going from 61 tiles to a target of 60 by a
// group of four leaves 57.
constexpr int kTrimSlack = 4;
constexpr int kFirstFace = 1, kLastPlainFace = 34;

// MakeLevel casts a draw from 0 to 2 to this type, so the three values must stay numbered from 0.
enum class Trim { Outside, Inside, Scattered };

// Takes symmetric groups off the top layer until the count is at most
// `target`: the outermost first (a pyramid), the innermost (a crater) or a
// seeded scatter.
void TrimTo(Layout& layout, int target, Trim trim, uint64_t salt) {
  // Taken before the first cut; removing whole groups keeps it valid throughout.
  Symmetry sym = FindSymmetry(layout);
  while (layout.Count() > target) {
    int top = layout.Layers() - 1;
    int pick = -1, far = -1;
    for (int i = 0; i < layout.Count(); ++i) {
      const Cell& c = layout.cells[i];
      // Built from absolute values, so mirror images score the same. Sideways distance weighs
      // more: (4, 0) scores 12 and (0, 4) scores 8.
      int d = std::abs(c.x) * 3 + std::abs(c.y) * 2;
      if (trim == Trim::Inside) d = 100 - d;
      if (trim == Trim::Scattered)
        d = static_cast<int>(SeededRandom(salt + std::abs(c.x) * 31 + std::abs(c.y)).Below(1000));
      if (c.z == top && !layout.HasAbove(i) && d > far) far = d, pick = i;
    }
    if (pick < 0) return;
    std::vector<int> orbit = Orbit(layout, pick, sym);
    // Highest index first, so an erase does not shift the ones still to go.
    std::sort(orbit.rbegin(), orbit.rend());
    for (int i : orbit) layout.cells.erase(layout.cells.begin() + i);
  }
}

int CountKind(const Layout& l, CellKind k) {
  return static_cast<int>(
      std::count_if(l.cells.begin(), l.cells.end(), [k](const Cell& c) { return c.kind == k; }));
}

// Makes the plain count even by taking one plain tile off the mirror axis, from the top.
bool EvenPlain(Layout& layout) {
  if (CountKind(layout, CellKind::Plain) % 2 == 0) return true;
  Symmetry sym = FindSymmetry(layout);
  for (int z = layout.Layers() - 1; z >= 0; --z)
    for (int i = 0; i < layout.Count(); ++i) {
      const Cell& c = layout.cells[i];
      if (c.z != z || c.kind != CellKind::Plain || layout.HasAbove(i)) continue;
      // A tile that is its own mirror image can go alone without breaking the symmetry, and taking
      // just one flips the count from odd to even.
      if (Orbit(layout, i, sym).size() != 1) continue;
      if (z == 0 && layout.CountOnLayer(0) < 4) continue;
      layout.cells.erase(layout.cells.begin() + i);
      return true;
    }
  return false;
}

IntList Pos(const Cell& c) { return {c.x, c.y, c.z}; }

bool PlaceGoals(const LevelPlan& plan, Layout& layout, SeededRandom& random, LevelRecord& record) {
  GoalPlacer placer(layout, random);
  // Counted before goals are placed, so tiles lost to carving do not lower the moving-goal limit.
  int tiles = layout.Count();
  for (GoalKind g : plan.goals) {
    bool ok = true;
    switch (g) {
      case GoalKind::Shells:
        ok = placer.PlaceShells(plan.entering ? 2 : 2 + 2 * random.Below(2));
        break;
      case GoalKind::Pond:
        ok = placer.PlacePond(2 + 2 * random.Below(2));
        break;
      case GoalKind::Elevator:
        ok = placer.PlaceElevators(2, 1 - plan.id % 2);
        break;
      case GoalKind::Amber:
        ok = placer.PlaceAmber(std::min(8, 4 + 2 * random.Below(3)));
        break;
      case GoalKind::Multilayer:
        ok = placer.PlaceMultilayer(plan.entering ? 2 : 2 + 2 * random.Below(2));
        break;
      case GoalKind::Moving: {
        // On 54 tiles the limit is 9, so a draw of 10 becomes 9 and is then rounded down to 8 to
        // stay even.
        int fly = std::min(4 + 2 * random.Below(4), tiles / 6);
        record.FlyCardSize = fly - fly % 2;
        break;
      }
      case GoalKind::Faces: {
        int entries = plan.id < 30 ? 1 : 1 + random.Below(2);
        int last = kLastPlainFace;
        std::vector<int> faces;
        // Shuffling the full list and taking from its front gives two entries different faces.
        for (int f = kFirstFace; f <= last; ++f) faces.push_back(f);
        random.Shuffle(faces);
        EntryList list;
        for (int e = 0; e < entries; ++e) list.push_back({faces[e], 4 + 2 * random.Below(2)});
        record.SetOtherTargetValueList = list;
        break;
      }
    }
    if (!ok) return false;
  }
  for (const Elevator& e : placer.Elevators()) {
    // The list is created only when there is an elevator, because CheckLevel treats its mere
    // presence as a level with elevators.
    if (!record.upDownCardPosList) record.upDownCardPosList = EntryList{};
    record.upDownCardPosList->push_back({e.x, e.y, 0, e.height, e.dir});
  }
  return true;
}

int FaceWork(const LevelRecord& level) {
  int cells = level.cardList ? static_cast<int>(level.cardList->size()) : 0;
  auto size = [](const std::optional<EntryList>& l) { return l ? static_cast<int>(l->size()) : 0; };
  int selfLeaving =
      size(level.autoClearTargetPosList) + size(level.goodsCardPosList) + (level.containerCardPos ? 1 : 0);
  // Shells, fish and the pond leave without a face match. A multilayer tile takes three matches,
  // one of which is already in the cell count, so two are added.
  return cells - selfLeaving + 2 * size(level.multiLayerCardPosList);
}

// The goals, the even plain count and the record's numbers on a finished layout.
std::optional<MadeLevel> FinishLevel(const LevelPlan& plan, Layout layout, SeededRandom& random) {
  LevelRecord record;
  // The plain count is evened after the goals, since carving and relabelling change it.
  if (!PlaceGoals(plan, layout, random, record) || !EvenPlain(layout)) return std::nullopt;
  // Builds a fresh record from the final cells, so the three fields PlaceGoals set are copied over
  // by hand.
  LevelRecord filled = RecordFromLayout(layout, plan.id);
  filled.FlyCardSize = record.FlyCardSize;
  filled.SetOtherTargetValueList = record.SetOtherTargetValueList;
  filled.upDownCardPosList = record.upDownCardPosList;
  filled.difficulty = plan.hard ? 2 : 1;
  filled.HintSize = plan.hints;
  filled.BombSize = plan.bombs;
  filled.GoldFishSize = plan.goldFish;
  // Set after the lists are filled in, because the limit is worked out from them.
  filled.limitTime = TimeLimitFor(filled, plan.hard);
  return MadeLevel{filled, layout, ""};
}

}  // namespace

// Works on a sorted copy, leaving the caller's layout alone. Every cell goes into cardList, and
// goal cells also into the list of their kind; a kind that does not occur leaves its list unset.
LevelRecord RecordFromLayout(const Layout& source, int id) {
  Layout layout = source;
  layout.SortForFile();
  LevelRecord r;
  r.id = id;
  r.cardList = EntryList{};
  for (const Cell& c : layout.cells) {
    r.cardList->push_back(Pos(c));
    auto add = [&](std::optional<EntryList>& list, IntList entry) {
      if (!list) list = EntryList{};
      list->push_back(std::move(entry));
    };
    switch (c.kind) {
      case CellKind::Plain:
        break;
      case CellKind::Amber:
        add(r.targetCardPosList, Pos(c));
        break;
      case CellKind::Shell:
        add(r.autoClearTargetPosList, {c.x, c.y, c.z, c.sx, c.sy, c.sz});
        break;
      case CellKind::Pond:
        r.containerCardPos = Pos(c);
        break;
      case CellKind::Multilayer:
        add(r.multiLayerCardPosList, Pos(c));
        break;
      case CellKind::Fish:
        add(r.goodsCardPosList, Pos(c));
        break;
    }
  }
  return r;
}

int TimeLimitFor(const LevelRecord& level, bool hard) {
  double left = (hard || level.id > kEarlyStarsUpTo) ? kThreeStarsLate : kThreeStarsEarly;
  // Matched pairs plus single taps on props (half a pair's work each).
  double pairs = FaceWork(level) / 2.0;
  // The limit is stretched so that the estimated work leaves the wanted share of time over. A face
  // work of 62 is 31 pairs or 77.5 seconds: at 0.6 that gives 193.75, rounded up to 195, and at
  // 0.5 exactly 155.
  double seconds = kSecondsPerPair * pairs / (1.0 - left);
  int limit = static_cast<int>(std::ceil(seconds / kTimeStep)) * kTimeStep;
  return std::max(kMinTime, limit);
}

std::optional<MadeLevel> MakeLevel(const LevelPlan& plan, uint64_t seed,
                                   const std::vector<std::string>& avoid) {
  SeededRandom random(seed ^ (static_cast<uint64_t>(plan.id) * 0x9e3779b97f4a7c15ull));
  const auto& shapes = Silhouettes();
  const auto& plans = StackPlans();
  std::vector<std::pair<int, int>> combos;
  for (int s = 0; s < static_cast<int>(shapes.size()); ++s)
    for (int p = 0; p < static_cast<int>(plans.size()); ++p) combos.push_back({s, p});
  random.Shuffle(combos);
  // Plain blocks only when no drawn silhouette holds the planned tiles.
  for (int pass = 0; pass < 2; ++pass)
    for (auto [s, p] : combos) {
      const Silhouette& shape = shapes[s];
      if (std::find(avoid.begin(), avoid.end(), shape.name) != avoid.end()) continue;
      bool filler = shape.name == "block" || shape.name == "bricks";
      if (filler != (pass == 1)) continue;
      Layout bottom = BottomLayer(shape);
      // For 60 planned tiles the bottom may hold 21 to 56, which leaves at least four for the
      // layers above.
      if (bottom.Count() > plan.tiles - 4 || bottom.Count() < plan.tiles * kMinBottomShare) continue;
      // The plan's first layer gives the look; the ones above shift at random.
      StackPlan stack = plans[p];
      for (size_t z = 1; z < stack.layers.size(); ++z)
        stack.layers[z].parityX = random.Below(2), stack.layers[z].parityY = random.Below(2);
      Layout layout = StackLayers(shape, stack);
      // Trimming can only remove tiles, so a stack that is already too small is dropped here.
      if (layout.Count() < plan.tiles || layout.Layers() < 2) continue;
      TrimTo(layout, plan.tiles, static_cast<Trim>(random.Below(3)), random.Next());
      if (layout.Count() < plan.tiles - kTrimSlack || layout.Layers() < 2) continue;
      std::optional<MadeLevel> made = FinishLevel(plan, std::move(layout), random);
      if (!made) continue;
      made->shape = shape.name + "/" + plans[p].name;
      return made;
    }
  return std::nullopt;
}

// Makes a single attempt with no trimming: if the goals do not fit the design, the result is
// empty.
std::optional<MadeLevel> MakeDesignedLevel(const LevelPlan& plan, uint64_t seed,
                                           const DesignedLevel& design) {
  SeededRandom random(seed ^ (static_cast<uint64_t>(plan.id) * 0x9e3779b97f4a7c15ull));
  std::optional<MadeLevel> made = FinishLevel(plan, DesignedLayout(design), random);
  if (made) made->shape = design.name;
  return made;
}

}  // namespace levelset
