#pragma once
// The record that starts a level: which level, whether it is hard, the
// booster tiles chosen before it and a callback for leaving it. The start
// and retry dialogs build it; GameManager holds it while the level runs.
// It lives in memory only.
#include <functional>
#include <utility>
#include <vector>

#include "board/model/special_type.h"
#include "framework/data/prop_type.h"

enum class GameModeType { None = 0, Normal_Level = 1, Daily_Challenge = 2 };

// Carried into the run record; nothing in the game fills or reads it.
struct DailyChallengeData {
  int ID = 0, Year = 0, Month = 0, Day = 0, Medal = 0;
  bool Collected = false, Bomb = false, Limit = false;
};

struct GameData {
  GameModeType GameMode = GameModeType::None;
  int DailyChallengeMode = 0;
  DailyChallengeData DailyChallengeData;
  // Booster tile kind to tile count, in the order the boosters were chosen.
  std::vector<std::pair<SpecialType, int>> SpecialCardsDic;
  // The chosen boosters that the stock pays for (the guide's free ones are
  // not here). Each is taken from the stock once its tiles are on the board,
  // so a booster the board has no room for costs nothing.
  struct PaidBooster {
    PropType prop;
    SpecialType tile;
  };
  std::vector<PaidBooster> PaidBoosters;
  std::function<void()> OnCloseCallBack;
  int LevelId = 0;
  bool DifficultyLevel = false;
  bool IsOldLevel = false;
  bool IsUseHighLightProp = false;

  // The flashlight is on from the start on these levels (by remote group).
  bool GetIsAutoHighLightLevel() const;
  bool IsOpenHighLight() const { return GetIsAutoHighLightLevel() || IsUseHighLightProp; }
  bool IsFreeHighLightPropLevel() const { return LevelId == 2; }
  bool GetIsFreeHighLightLevel() const { return LevelId == 2; }
  int SpecialCardCount() const;
};
