#pragma once
// The level as play takes it: the loader's file, read and checked by the same
// validator as the level tools. A level with any fault is refused, and each
// fault is logged with its file, so a broken file is never dealt.
#include <optional>
#include <vector>

#include "board/model/game_level.h"
#include "board/model/level_validator.h"

namespace level_loader {

// The record under the clamped id, or nothing when the file is missing, can't
// be read or has a fault; `faults`, when given, receives what was wrong.
std::optional<GameLevel> LoadPlayable(int id, std::vector<LevelFault>* faults = nullptr);

}  // namespace level_loader
