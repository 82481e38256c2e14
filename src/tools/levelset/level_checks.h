#pragma once
// The rules every shipped level keeps, checked on the record as the game reads
// it: the board's shape and fit, the goal tiles' placement, the counts that
// must pair up, and that a removal order exists. The builder refuses a level
// that breaks one, and the tests run the same checks over the committed files.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelset/board_layout.h"
#include "tools/levelset/level_record.h"

namespace levelset {

// The record's cells with their sizes and kinds, before any elevator lifts them.
Layout LayoutFromRecord(const LevelRecord& level);

// Every broken rule, one message each; empty when the level is sound.
std::vector<std::string> CheckLevel(const LevelRecord& level);

// Plays the board by the free rule alone, ignoring faces, with random choices:
// true when some try takes every tile off.
bool FindsRemovalOrder(const LevelRecord& level, uint64_t seed, int tries);

constexpr double kMinFitScale = 0.48;
constexpr int kLeastTiles = 10;
constexpr int kMaxBottomTiles = 72;
constexpr int kMaxLayers = 6;

}  // namespace levelset
