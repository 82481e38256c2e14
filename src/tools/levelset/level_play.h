#pragma once
// Proves the shipped levels on the game's own board model: a deal at a given
// difficulty with its removal order replayed tile by tile, and a test player
// that sees only free tiles and is helped only by the free shuffle and the
// automatic bomb. The tests and the builder's own checks use both.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelset/level_record.h"

namespace levelset {

struct DealCheck {
  std::string sort;       // "passed", "revive", "dead" or "fixed"
  bool replayed = false;  // the order, replayed from the start, takes every tile off
};
DealCheck DealAndReplay(const LevelRecord& level, int difficulty, uint64_t seed);

struct PlayOutcome {
  bool won = false;
  int pairs = 0;     // pairs matched by the player
  int shuffles = 0;  // free shuffles needed
  int bombs = 0;     // automatic bombs needed
};
PlayOutcome PlayToEnd(const LevelRecord& level, uint64_t seed);

// The n-th play of a level is seeded n * kPlayerSeedStep + its id.
constexpr uint64_t kPlayerSeedStep = 7777;
// Plays 1 to `seeds` of a level: how often the test player needs a rescue (a
// free shuffle or an automatic bomb), in rescues per hundred matched pairs,
// the measure of how hard a level plays; and how many of the plays it won.
struct PlaySeries {
  double rescueRate = 0;
  int wins = 0;
};
PlaySeries PlaySeveral(const LevelRecord& level, int seeds);
// The median of some rescue rates (0 for none): a few plain levels that play
// unusually hard should not set the bar for the hard one after them.
double MedianRescueRate(std::vector<double> rates);

}  // namespace levelset
