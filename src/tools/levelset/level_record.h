#pragma once
// The level set writes the game's own level record, compactly: members in
// the record's order, and a member left at its default not written.
#include <string>

#include "board/model/game_level.h"

namespace levelset {

using LevelRecord = ::GameLevel;

// One line of JSON, members in the record's order, defaults and empty lists left out.
std::string WriteCompact(const LevelRecord& level);

}  // namespace levelset
