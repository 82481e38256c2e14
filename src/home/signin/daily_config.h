#pragma once
// One day of the seven-day sign-in table: its place in the cycle and the
// rewards it grants, in column order. Built by DailyRewardManager from
// "Config/DailyConfig".
#include <string>
#include <vector>

#include "framework/data/prop_type.h"

struct DailyConfig {
  struct DailyRewardInfo {
    PropType m_PropType = PropType::None;
    int m_Count = 0;
    std::string ToString() const;
  };

  int m_Id = 0;
  std::vector<DailyRewardInfo> m_RewardList;

  std::string ToString() const;
};
