#pragma once
// One tier of the water-drop season: its number, the drops it needs on top
// of the tiers before it, and the rewards that filling it grants.
#include <vector>

#include "home/reward_data.h"

struct WaterDropConfigData {
  int Id = 0;
  int NeedQuantity = 0;
  std::vector<RewardData> RewardList;
};
