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

// How often the test player needs a rescue (a free shuffle or an automatic
// bomb): rescues per hundred matched pairs over plays with seeds 1 to `seeds`.
// The measure of how hard a level plays.
double RescueRate(const LevelRecord& level, int seeds);
constexpr uint64_t kPlayerSeedStep = 7777;
// The median of some rescue rates (0 for none): a few plain levels that play
// unusually hard should not set the bar for the hard one after them.
double MedianRescueRate(std::vector<double> rates);

}  // namespace levelset
