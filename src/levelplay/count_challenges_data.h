#pragma once
// The weekly win streak, kept under "GameCountChallengesData". The level-flow
// manager reads it once and changes it in place.
#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

struct CountChallengesData {
  static constexpr const char* kKey = "GameCountChallengesData";

  DateTime updateDateTime;  // the device's local time of the last change
  int32_t WinningStreakCount = 0;
  // A level that counts for the streak is being played and not yet won.
  bool ClearData = true;

  void Describe(json::Fields& f) {
    f("updateDateTime", updateDateTime);
    f("WinningStreakCount", WinningStreakCount);
    f("ClearData", ClearData);
  }
  void UpdateSelf() const;
};
