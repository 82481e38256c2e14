/*
 * A stored record of three whole numbers; Describe ties each to its JSON name, so renaming one
 * loses saved values.
 */
#pragma once
// The level-star meter, kept under "LevelStarPlayerData".
#include <cstdint>

#include "engine/core/json.h"

struct LevelStarPlayerData {
  static constexpr const char* kKey = "LevelStarPlayerData";

  int32_t StarLevel = 0;
  int32_t StarNum = 0;
  int32_t RewardLevel = 0;

  void Describe(json::Fields& f) {
    f("StarLevel", StarLevel);
    f("StarNum", StarNum);
    f("RewardLevel", RewardLevel);
  }
};
