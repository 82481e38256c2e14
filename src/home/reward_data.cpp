/*
 * Sorts reward rows into kinds by their TypeId and names the fields they are stored under.
 */
#include "home/reward_data.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace {
constexpr std::array<int32_t, 11> kPropCodes{100, 101, 102, 103, 104, 110, 111, 113, 114, 115, 116};
}

// A search rather than a range test, since the codes have gaps: 104 is found, 105 is not.
bool RewardData::IsPropReward() const {
  return std::find(kPropCodes.begin(), kPropCodes.end(), TypeId) != kPropCodes.end();
}

bool RewardData::IsHeartReward() const { return TypeId >= 10 && TypeId <= 13; }

void RewardData::Describe(json::Fields& f) {
  f("TypeId", TypeId);
  f("Num", Num);
}

std::string RewardInfo::ToString() const {
  return fmt::format("PropType:{0} Count:{1}", ToName(m_PropType), m_Count);
}
