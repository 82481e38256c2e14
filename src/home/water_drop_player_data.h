#pragma once
// One season of the water-drop event, kept under "WaterDropPlayerData".
// Times are whole Unix seconds.
#include <cstdint>

#include "engine/core/json.h"

struct WaterDropPlayerData {
  static constexpr const char* kKey = "WaterDropPlayerData";

  int32_t WaterNum = 0;
  int32_t StartTimeStamp = 0;
  int32_t EndTimeStamp = 0;
  int32_t RewardLevel = 0;  // index of the last tier granted; -1 when none

  // The season length that a fresh record is given.
  static constexpr int kSeasonDays = 3;

  void Describe(json::Fields& f) {
    f("WaterNum", WaterNum);
    f("StartTimeStamp", StartTimeStamp);
    f("EndTimeStamp", EndTimeStamp);
    f("RewardLevel", RewardLevel);
  }
};
