#pragma once
// One row of the turtle's reward table: an id and its rewards in column
// order (coins, hint, bomb tile, add-time).
#include <vector>

#include "home/reward_data.h"

struct TurtleConfig {
  int m_Id = 0;
  std::vector<RewardData> m_RewardList;
};
