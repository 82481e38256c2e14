#pragma once
// Sound effects of level play by their file names, as the board and the
// level controller name them; unknown names play nothing.
#include <functional>
#include <string_view>

void PlayLevelSound(std::string_view name, bool force = false);
// The same, giving what stops that one playing (nothing when none started).
std::function<void()> StartLevelSound(std::string_view name);
