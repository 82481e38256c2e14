#pragma once
// The player's record under "UserData": lives, the life cap, unlimited-life
// time, coins and the ten prop counts. The resource ledger holds the one live
// copy; whoever changes it saves it through UpdateSelf. Life times count
// seconds of Util::Timestamp (the local clock since 2021-01-01).
#include <algorithm>
#include <cstdint>

#include "engine/core/json.h"

struct PlayerData {
  static constexpr const char* kKey = "UserData";

  int32_t PlayerLevel = 1;
  float ProgressPlayerLevel = 0.f;
  int32_t LifePower = 5;
  int32_t PlayerMaxLifePower = 5;
  int32_t UnConsumeLifePowerTime = 0;
  int32_t Coins = 0;
  int32_t LifePowerTimestamp = 0;
  int32_t UnConsumeLifePowerTimestamp = 0;
  int32_t ReceivedAwardStar = 0;
  int32_t BombCardPropCount = 2;
  int32_t LightningCardPropCount = 2;
  int32_t AddTimePropCount = 2;
  int32_t HintCardPropCount = 2;
  int32_t GoldFishCardPropCount = 2;
  int32_t SwapCardPropCount = 2;
  int32_t HintPropCount = 2;
  int32_t FrozenPropCount = 2;
  int32_t ShufflePropCount = 2;
  int32_t BombPropCount = 2;
  int32_t ReviveAddTimeCount = 60;
  bool OwnerCoinShopNewerGiftPack = false;

  void Describe(json::Fields& f) {
    f("PlayerLevel", PlayerLevel);
    f("ProgressPlayerLevel", ProgressPlayerLevel);
    f("LifePower", LifePower);
    f("PlayerMaxLifePower", PlayerMaxLifePower);
    f("UnConsumeLifePowerTime", UnConsumeLifePowerTime);
    f("Coins", Coins);
    f("LifePowerTimestamp", LifePowerTimestamp);
    f("UnConsumeLifePowerTimestamp", UnConsumeLifePowerTimestamp);
    f("ReceivedAwardStar", ReceivedAwardStar);
    f("BombCardPropCount", BombCardPropCount);
    f("LightningCardPropCount", LightningCardPropCount);
    f("AddTimePropCount", AddTimePropCount);
    f("HintCardPropCount", HintCardPropCount);
    f("GoldFishCardPropCount", GoldFishCardPropCount);
    f("SwapCardPropCount", SwapCardPropCount);
    f("HintPropCount", HintPropCount);
    f("FrozenPropCount", FrozenPropCount);
    f("ShufflePropCount", ShufflePropCount);
    f("BombPropCount", BombPropCount);
    f("ReviveAddTimeCount", ReviveAddTimeCount);
    f("OwnerCoinShopNewerGiftPack", OwnerCoinShopNewerGiftPack);
  }
  // Stores this record under "UserData".
  void UpdateSelf() const;
  // Brings counts that no play can leave out of range (a negative coin or
  // prop count, lives past the cap, a cap under one life) back into it, as
  // a damaged or hand-edited save may hold them. Gives whether any moved.
  bool KeepInRange();
  // The unlimited lives end at this Util::Timestamp second.
  int32_t UnlimitedEnd() const {
    int64_t end = int64_t{UnConsumeLifePowerTimestamp} + UnConsumeLifePowerTime;
    return static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX));
  }
};
