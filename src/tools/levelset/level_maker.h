#pragma once
// Makes one level of the set from its plan: picks a silhouette and a stacking
// plan (or takes the level's drawn layout), trims the stack to the planned tile
// count, places the goals, and fills the record with the time limit that the
// work on the board asks for. The level-set builder calls it level by level
// and keeps what it accepts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelset/board_layout.h"
#include "tools/levelset/level_record.h"
#include "tools/levelset/progression.h"

namespace levelset {

struct MadeLevel {
  LevelRecord record;
  Layout layout;
  std::string shape;  // silhouette and stacking plan, for the builder's variety rules
};

// `avoid` lists silhouettes the level must not use (its recent neighbours).
std::optional<MadeLevel> MakeLevel(const LevelPlan& plan, uint64_t seed,
                                   const std::vector<std::string>& avoid);

struct DesignedLevel;

// The same for a level drawn by hand: its goals are placed on the drawing.
std::optional<MadeLevel> MakeDesignedLevel(const LevelPlan& plan, uint64_t seed, const DesignedLevel& design);

// The record of a layout whose kinds are set; shared with the hand-made levels.
LevelRecord RecordFromLayout(const Layout& layout, int id);

// Seconds for the board's work: three stars at a steady 2.5 s a pair.
int TimeLimitFor(const LevelRecord& level, bool hard);

// The hand-made tutorial levels.
LevelRecord TutorialPairs();    // level 1
LevelRecord TutorialFlowers();  // level 10

}  // namespace levelset
