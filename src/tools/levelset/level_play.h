#pragma once
// Proves the shipped levels on the game's own board model: a deal at a given
// difficulty with its removal order replayed tile by tile, and a test player
// that sees only free tiles and is helped only by the free shuffle and the
// automatic bomb. The tests and the builder's own checks use both.
#include <cstdint>
#include <string>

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

}  // namespace levelset
