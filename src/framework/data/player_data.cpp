/*
 * Saves the player record through StatusManager and pulls damaged counts back into range, noting
 * whether anything had to move.
 */
#include "framework/data/player_data.h"

#include "framework/data/status_manager.h"

void PlayerData::UpdateSelf() const { StatusManager::SetUserData(*this); }

bool PlayerData::KeepInRange() {
  bool moved = false;
  auto atLeast = [&moved](int32_t& count, int32_t low) {
    if (count >= low) return;
    count = low;
    moved = true;
  };
  for (int32_t* count :
       {&Coins, &BombCardPropCount, &LightningCardPropCount, &AddTimePropCount, &HintCardPropCount,
        &GoldFishCardPropCount, &SwapCardPropCount, &HintPropCount, &FrozenPropCount, &ShufflePropCount,
        &BombPropCount, &LifePower, &UnConsumeLifePowerTime, &ReviveAddTimeCount})
    atLeast(*count, 0);
  // The cap is mended before lives are cut to it: cap -3 with 5 lives becomes cap 1, then 1 life.
  atLeast(PlayerMaxLifePower, 1);
  if (LifePower > PlayerMaxLifePower) {
    LifePower = PlayerMaxLifePower;
    moved = true;
  }
  return moved;
}
