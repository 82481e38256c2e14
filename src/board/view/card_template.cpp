/*
 * Holds one constant table, built on the first call and shared by all later ones, that ties a tile
 * kind to its view name and pool size; the lookup scans it row by row.
 */
#include "board/view/card_template.h"

const std::vector<CardTemplate>& CardTemplate::GetCardTemplateDic() {
  static const std::vector<CardTemplate> table = {
      {SpecialType::None, "Card", 120},
      {SpecialType::Bomb, "BombCard", 2},
      {SpecialType::Hint, "HintCard", 2},
      {SpecialType::GoldFish, "GoldFishCard", 2},
      {SpecialType::Swap, "SwapCard", 2},
      {SpecialType::Lightning, "LightningCard", 2},
      {SpecialType::AddTime, "AddTimeCard", 2},
      {SpecialType::Target, "TargetCard", 8},
      {SpecialType::AutoClearTarget, "AutoClearTargetCard", 4},
      {SpecialType::MoveTarget, "MoveTargetCard", 4},
      {SpecialType::TurnOverTarget, "TurnOverCard", 10},
      {SpecialType::Fishpond, "Fishpond", 1},
      {SpecialType::Multilayer, "MultilayerCard", 1},
      {SpecialType::InPondFish, "InPondFish", 6},
  };
  return table;
}

// The result points into the static table, so it stays valid for the rest of the run; a kind
// without a row gives null.
const CardTemplate* CardTemplate::Find(SpecialType type) {
  for (const CardTemplate& row : GetCardTemplateDic())
    if (row.m_SpecialType == type) return &row;
  return nullptr;
}
