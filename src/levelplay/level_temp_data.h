#pragma once
// Statistics of the level being played, kept under "LevelTempData" and sent
// with the end-of-level reports. The resource ledger holds the live record
// and makes a fresh one at every level start.
#include <cstdint>

#include "engine/core/json.h"

struct LevelTempData {
  static constexpr const char* kKey = "LevelTempData";

  bool useBombCard = false;
  bool useHintCard = false;
  bool useLightningCard = false;
  bool useGoldFishCard = false;
  bool useAddTimeProp = false;
  int32_t winStreak = 0;
  int32_t revive = 0;
  bool isFirstTry = false;
  float playMin = 0.f;
  int32_t remains = 0;

  void Describe(json::Fields& f) {
    f("useBombCard", useBombCard);
    f("useHintCard", useHintCard);
    f("useLightningCard", useLightningCard);
    f("useGoldFishCard", useGoldFishCard);
    f("useAddTimeProp", useAddTimeProp);
    f("winStreak", winStreak);
    f("revive", revive);
    f("isFirstTry", isFirstTry);
    f("playMin", playMin);
    f("remains", remains);
  }
  // Stores this record under its key.
  void Save() const;
  // Deletes the stored record.
  static void Recycle();
};
