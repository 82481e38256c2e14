#include "levelplay/game_data.h"

#include "levelplay/level_play_hooks.h"

namespace {
// Remote highlight group -> the first level that is no longer lit by itself.
constexpr int kAutoHighlightEndGroup1 = 16;
constexpr int kAutoHighlightEndGroup2 = 31;
constexpr int kFreeHighlightLevel = 2;
}  // namespace

bool GameData::GetIsAutoHighLightLevel() const {
  if (LevelId == kFreeHighlightLevel) return false;
  switch (LevelPlayHooks::Get().highlightGroup()) {
    case 1:
      return LevelId < kAutoHighlightEndGroup1;
    case 2:
      return LevelId < kAutoHighlightEndGroup2;
    default:
      return false;
  }
}

int GameData::SpecialCardCount() const {
  int sum = 0;
  for (const auto& [kind, count] : SpecialCardsDic) sum += count;
  return sum;
}
