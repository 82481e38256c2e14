#pragma once
// Free feeds used on one day, kept under "NewFishFreeFeedData". The day is
// written "yyyy/MM/dd".
#include <cstdint>
#include <string>

#include "engine/core/json.h"

struct FishFreeFeedData {
  static constexpr const char* kKey = "NewFishFreeFeedData";

  std::string m_Key;
  int32_t m_FreeCount = 0;

  void Describe(json::Fields& f) {
    f("m_Key", m_Key);
    f("m_FreeCount", m_FreeCount);
  }
  void UpdateSelf() const;
};
