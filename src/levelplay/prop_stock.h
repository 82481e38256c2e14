#pragma once
// The stock counter of the player record that each power-up reads.
#include <optional>

#include "framework/data/player_data.h"
#include "framework/data/prop_type.h"

// The counter of `type`, or none for a type that has no counter.
inline std::optional<int> PropStock(const PlayerData& player, PropType type) {
  switch (type) {
    case PropType::Hint:
      return player.HintPropCount;
    case PropType::Bomb:
      return player.BombPropCount;
    case PropType::Shuffle:
      return player.ShufflePropCount;
    case PropType::Frozen:
      return player.FrozenPropCount;
    case PropType::HintCard:
      return player.HintCardPropCount;
    case PropType::BombCard:
      return player.BombCardPropCount;
    case PropType::GoldFishCard:
      return player.GoldFishCardPropCount;
    case PropType::LightningCard:
      return player.LightningCardPropCount;
    case PropType::SwapCard:
      return player.SwapCardPropCount;
    case PropType::AddTime:
      return player.AddTimePropCount;
    default:
      return std::nullopt;
  }
}
