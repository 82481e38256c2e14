#pragma once
// Builds the shipped level set: every level from 0 to the last, each from its
// plan in the progression table (the opening ones on their drawn layouts),
// made by the level maker from a fixed seed and kept only when it passes the
// level checks; a hard level also only when it plays harder than the plain
// levels before it. The same bytes come out each time.
#include <string>
#include <vector>

#include "tools/levelset/level_record.h"

namespace levelset {

// The whole set in memory, level 0 first.
std::vector<LevelRecord> BuildLevelRecords();

// Writes level_0.txt to level_2114.txt into dir; 0 on success, 1 when a level
// could not be made or a file not written (the reason on standard error).
int BuildLevelSet(const std::string& dir);

}  // namespace levelset

// The entry point the command-line tool calls for `build`.
int BuildLevelSet(const std::string& dir);
