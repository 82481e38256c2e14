#pragma once
// One row of the level-star meter: the star level it leads to, the stars it
// needs and the rewards that reaching it grants.
#include <vector>

#include "home/reward_data.h"

struct LevelStarConfigData {
  int Id = 0;
  int NeedQuantity = 0;
  std::vector<RewardData> RewardList;
};
