#pragma once
// The stored record of the rating prompt ("RateLogicData"), and the pause
// dialog's open-data.
#include <cstdint>

#include "engine/core/json.h"
#include "framework/ui/ui_data.h"

struct RateLogicData {
  bool IsRate = false;
  int32_t LevelId = 0;
  int32_t TimeStamp = 0;  // Unix seconds, server-corrected clock
  int32_t Count = 0;

  void Describe(json::Fields& f) {
    f("IsRate", IsRate);
    f("LevelId", LevelId);
    f("TimeStamp", TimeStamp);
    f("Count", Count);
  }
};

class SettingData : public IUIData {
 public:
  int LevelId = 0;
  bool Difficulty = false;
};
