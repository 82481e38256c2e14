#pragma once
// The coin bank's balance, kept under "DiamondBankData".
#include <cstdint>

#include "engine/core/json.h"

struct FishBankData {
  static constexpr const char* kKey = "DiamondBankData";

  int32_t Diamond = 0;

  void Describe(json::Fields& f) { f("Diamond", Diamond); }
  void UpdateSelf() const;
};
