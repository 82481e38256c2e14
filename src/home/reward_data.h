#pragma once
// One reward row: an item code (a PropType value) and an amount. The live
// features' tables, the pop-ups and the turtle's rewards carry lists of these;
// whoever grants a reward walks the list and hands each row to the ledger.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/data/prop_type.h"

struct RewardData {
  int32_t TypeId = 0;
  int32_t Num = 0;

  // Counted power-ups, prop tiles and add-time; not 112, not coins.
  bool IsPropReward() const;
  // The life items, codes 10 to 13.
  bool IsHeartReward() const;

  void Describe(json::Fields& f);
};

// An older record of the same pair with a text form; kept for its text.
struct RewardInfo {
  PropType m_PropType{};
  int32_t m_Count = 0;

  RewardInfo() = default;
  RewardInfo(int32_t count, PropType type) : m_PropType(type), m_Count(count) {}
  std::string ToString() const;
};

// Coins are code 2, a level star 2002: the pop-ups send these their own way.
inline constexpr int32_t kRewardCoinsCode = 2;
inline constexpr int32_t kRewardLevelStarCode = 2002;
inline constexpr int32_t kRewardWaterDropCode = 2000;
