#pragma once
// When to offer the rating dialog: after a win in this run, not once the
// player has rated, and each later offer only after more days and levels.
// The level controller asks at each level start.
#include "home/rate_logic_data.h"

class AppRateManager {
 public:
  static constexpr const char* kKey = "RateLogicData";

  // Set when a level is won in this run of the app.
  static inline bool IsPlayLevelOnce = false;

  static bool JudgeShowAppRate(int levelId);
  static RateLogicData GetRateDate();
  static int GetNowCount();
  static void SaveRateDate(const RateLogicData& data);
  // Forgets the cache (a new saved game).
  static void Reset();
};
