#pragma once
// A win streak at stake, or not, as a level is lost or left: the streak
// counts from level 30 on. The dialogs that show what a loss costs are
// checked against the same cases.
#include <string>

#include "levelplay/game_manager.h"

struct StreakCase {
  int streak, level;
  bool atStake;

  std::string Name() const { return std::to_string(streak) + " at " + std::to_string(level); }
  // Gives the player this case's streak.
  void Apply() const { GameManager::Instance().CurWinStreakData().WinningStreakCount = streak; }
};

inline constexpr StreakCase kStreakCases[] = {{2, 31, true}, {0, 31, false}, {2, 29, false}};
