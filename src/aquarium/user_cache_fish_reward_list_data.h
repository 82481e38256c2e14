#pragma once
// Fish-reward pick-ups waiting on the home screen, kept under
// "NewUserCacheFishRewardListData". Each read gives a new object, so code
// reads, changes and stores the list in one step.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/json.h"

// The reward kind of a fish; there is no member 0.
enum class FishRewardType {
  Diamond = 1,
  Hint = 2,
  Frozen = 3,
  Shuffle = 4,
  BombCard = 5,
  AddTime = 6,
  LightningCard = 7,
};

struct UserCacheFishReward {
  FishRewardType m_FishRewardType = FishRewardType::Diamond;
  int32_t m_Count = 0;
  std::vector<float> m_Pos{0.f, 0.f, 0.f};  // world x, y, z; also the pick-up's identity

  // The position as a vector (the origin for a stored list too short).
  glm::vec3 GetPos() const {
    return m_Pos.size() >= 3 ? glm::vec3(m_Pos[0], m_Pos[1], m_Pos[2]) : glm::vec3(0.f);
  }

  void Describe(json::Fields& f) {
    f("m_FishRewardType", m_FishRewardType);
    f("m_Count", m_Count);
    f("m_Pos", m_Pos);
  }
  // For logs: the kind by name, the count and the position, on one line.
  std::string ToString() const;
};

struct UserCacheFishRewardListData {
  static constexpr const char* kKey = "NewUserCacheFishRewardListData";

  std::vector<UserCacheFishReward> m_List;

  void Describe(json::Fields& f) { f("m_List", m_List); }
  // For logs: a heading line, then one line a pick-up.
  std::string ToString() const;
  void UpdateSelf() const;
};
