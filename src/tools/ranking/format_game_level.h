#pragma once
// Turns a level file from the generator or the editor into the form it
// ships in: its place number as id, its special tiles checked against the
// ranking row's goal text, prop tiles settled from the tile count, empty
// lists dropped, written compactly. A level the board model would refuse is
// refused here too, so no unplayable file reaches a package.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "board/model/game_level.h"
#include "tools/ranking/rank_level.h"

namespace tools {

using ShowErrorFn = std::function<void(const std::string& message)>;

// `destination` is a folder; the result is written as destination/level_{id}.txt.
std::optional<GameLevel> FormatGameLevel(int levelId, bool prop, const std::filesystem::path& destination,
                                         const std::filesystem::path& source, const RankLevel& row,
                                         const ShowErrorFn& showError);

// The shipped form: every member that holds nothing, zero, false or an
// empty text left out.
std::string CompactLevelJson(const GameLevel& level);

}  // namespace tools
