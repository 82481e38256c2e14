#include "tools/levelset/progression.h"

#include <algorithm>
#include <cstdint>

namespace levelset {
namespace {

using G = GoalKind;

struct Row {
  int first, last;           // levels
  int tilesFrom, tilesTo;    // aim, rising across the range before the swing below
  std::vector<G> enters;     // kind whose first level is `first`
  std::vector<G> recurring;  // kinds the other levels of the range take turns at
};

// clang-format off
const std::vector<Row> kTable = {
  //  levels       tiles      enters            recurring
  {   0,    0,   16,  16,  {},               {}},
  {   2,    5,   20,  40,  {},               {}},
  {   6,    8,   36,  50,  {G::Shells},      {G::Shells}},
  {   9,    9,   48,  48,  {G::Faces},       {}},
  {  11,   15,   64, 100,  {},               {G::Shells, G::Faces}},
  {  16,   21,   76, 110,  {G::Moving},      {G::Moving, G::Shells, G::Faces}},
  {  22,   32,   84, 124,  {G::Multilayer},  {G::Multilayer, G::Moving, G::Shells, G::Faces}},
  {  33,   42,   90, 136,  {G::Amber},       {G::Amber, G::Multilayer, G::Moving, G::Shells, G::Faces}},
  {  43,   52,   96, 144,  {G::Pond},        {G::Pond, G::Amber, G::Multilayer, G::Moving, G::Shells, G::Faces}},
  {  53,   59,   96, 144,  {G::Elevator},    {G::Elevator, G::Pond, G::Amber, G::Multilayer, G::Moving, G::Shells}},
};
// clang-format on

// From level 11 on the aim swings around the range's line so that a short level
// follows a long one; from level 60 on the swing alone sets it.
constexpr int kSwing[] = {0, 14, -18, 6, -10, 18, -22, 10};
constexpr int kLateAims[] = {96, 124, 72, 140, 86, 112, 144, 78, 130, 104};
constexpr int kSwingFrom = 11;
constexpr int kLateFrom = 60;
constexpr int kHardFrom = 20;
constexpr int kHardEvery = 7;
constexpr int kHardExtraTiles = 16;
constexpr int kPropsFrom = 12;
constexpr int kMinTiles = 16;
// An entering goal plays on a board this much smaller than the range's line.
constexpr double kEnteringShare = 0.8;
// Late levels: a block of ten holds each goal kind once and three plain
// boards; every third level mixes a second kind in.
constexpr int kBlock = 10;
constexpr int kMixEvery = 3;

const Row* FindRow(int id) {
  for (const Row& r : kTable)
    if (id >= r.first && id <= r.last) return &r;
  return nullptr;
}

uint32_t Hash(uint32_t v) {
  v ^= v >> 16, v *= 0x7feb352d, v ^= v >> 15, v *= 0x846ca68b, v ^= v >> 16;
  return v;
}

bool Compatible(G a, G b) {
  auto faces_clash = [](G x, G y) { return x == G::Faces && (y == G::Moving || y == G::Multilayer); };
  return a != b && !faces_clash(a, b) && !faces_clash(b, a);
}

std::vector<G> LateGoals(int id) {
  int block = id / kBlock, slot = id % kBlock;
  // The block's order of its ten slots: seven kinds and three plain boards.
  std::vector<int> order(kBlock);
  for (int i = 0; i < kBlock; ++i) order[i] = i;
  for (int i = kBlock - 1; i > 0; --i) std::swap(order[i], order[Hash(block * 131 + i) % (i + 1)]);
  int pick = order[slot];
  if (pick >= kGoalKindCount) return {};
  std::vector<G> goals{static_cast<G>(pick)};
  if (id % kMixEvery == 0) {
    G second = static_cast<G>(Hash(id) % kGoalKindCount);
    if (Compatible(goals[0], second)) goals.push_back(second);
  }
  return goals;
}

std::vector<G> RangeGoals(const Row& row, int id) {
  if (id == row.first && !row.enters.empty()) return row.enters;
  if (row.recurring.empty()) return {};
  int step = id - row.first;
  int n = static_cast<int>(row.recurring.size());
  // One level in n + 1 clears the board plainly; the others take turns.
  int slot = step % (n + 1);
  if (slot == n) return {};
  std::vector<G> goals{row.recurring[slot]};
  if (id >= 24 && step % 2 == 0) {
    G second = row.recurring[(slot + 1) % n];
    if (Compatible(goals[0], second)) goals.push_back(second);
  }
  return goals;
}

int Aim(const Row* row, int id) {
  if (!row) return kLateAims[(id * 3 + id / kBlock) % std::size(kLateAims)];
  int span = std::max(1, row->last - row->first);
  int aim = row->tilesFrom + (row->tilesTo - row->tilesFrom) * (id - row->first) / span;
  if (id >= kSwingFrom) aim += kSwing[id % std::size(kSwing)];
  return aim;
}

}  // namespace

const char* GoalName(GoalKind kind) {
  static const char* names[] = {"shells", "faces", "moving", "multilayer", "amber", "pond", "elevator"};
  return names[static_cast<int>(kind)];
}

LevelPlan PlanLevel(int id) {
  LevelPlan plan;
  plan.id = id;
  const Row* row = id < kLateFrom ? FindRow(id) : nullptr;
  plan.goals = row ? RangeGoals(*row, id) : LateGoals(id);
  plan.entering = row && id == row->first && !row->enters.empty();
  plan.hard = id >= kHardFrom && id % kHardEvery == kHardFrom % kHardEvery && !plan.entering;
  int aim = Aim(row, id);
  if (plan.entering) aim = static_cast<int>(aim * kEnteringShare);
  if (plan.hard) aim += kHardExtraTiles;
  plan.tiles = std::clamp(aim, kMinTiles, kMaxTiles);
  if (id >= kPropsFrom && !plan.entering) {
    plan.hints = id % 5 == 2 ? 2 : 0;
    plan.bombs = id % 7 == 3 ? 2 : 0;
    plan.goldFish = id % 6 == 4 ? 2 + 2 * (id % 4 == 0) : 0;
  }
  return plan;
}

}  // namespace levelset
