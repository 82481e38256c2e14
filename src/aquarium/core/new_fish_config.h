#pragma once
// Rows of the fish and background tables that the aquarium manager loads:
// what a fish kind produces, and the level that unlocks a background.
#include <string>

#include "aquarium/user_cache_fish_reward_list_data.h"

struct NewFishConfig {
  int m_Id = 0;
  std::string m_Name;
  FishRewardType m_RewardType = FishRewardType::Diamond;
  int m_RewardMin = 0;
  int m_RewardMax = 0;  // never drawn itself
};

struct NewBgConfig {
  int m_Id = 0;
  int m_UnlockLevel = 0;
  std::string ToString() const;
};
