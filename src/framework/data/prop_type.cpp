/*
 * Gives enumerators their reported names and finds a PropType by its name. PropType values have
 * gaps, so they are searched for in a table of pairs; the two analytics labels count up from 0, so
 * their value is the index into a list.
 */
#include "framework/data/prop_type.h"

#include <array>
#include <utility>

namespace {
// Both directions read this table, so a type listed here survives a trip through its name; one
// left out would be reported as a number.
constexpr std::pair<PropType, std::string_view> kPropNames[] = {
    {PropType::None, "None"},
    {PropType::Coin, "Coin"},
    {PropType::Diamond, "Diamond"},
    {PropType::FishBankDiamond, "FishBankDiamond"},
    {PropType::LifePower, "LifePower"},
    {PropType::LifePowerRefill, "LifePowerRefill"},
    {PropType::LifePowerUnConsumeTime, "LifePowerUnConsumeTime"},
    {PropType::LifePowerExtra, "LifePowerExtra"},
    {PropType::Hint, "Hint"},
    {PropType::Bomb, "Bomb"},
    {PropType::Shuffle, "Shuffle"},
    {PropType::Frozen, "Frozen"},
    {PropType::HighLight, "HighLight"},
    {PropType::HintCard, "HintCard"},
    {PropType::BombCard, "BombCard"},
    {PropType::GoldFishCard, "GoldFishCard"},
    {PropType::LightningCard, "LightningCard"},
    {PropType::SwapCard, "SwapCard"},
    {PropType::AddTime, "AddTime"},
    {PropType::Piece, "Piece"},
    {PropType::Score, "Score"},
    {PropType::Active_WaterDrop, "Active_WaterDrop"},
    {PropType::TaskPoints, "TaskPoints"},
    {PropType::LevelStar, "LevelStar"},
};

// The order must match ResourceType, as position is the only link: sExchange is 10 and takes the
// eleventh name. An enumerator added in the middle needs its name at the same place, or the later
// ones are reported wrongly.
constexpr std::string_view kTypeNames[] = {
    "eReward", "eIAP",      "eExchange", "eVideo", "eQuest", "eAchievement", "eCheat", "eSkill",   "eFish",
    "eDaily",  "sExchange", "sRevive",   "sBox",   "sCheat", "sGame",        "sEgg",   "sPieceUp", "sDaily",
};

constexpr std::string_view kCartNames[] = {
    "CompleteBox",
    "UnlockPage",
    "DecorationShop",
    "Shop",
    "PropExchange",
    "QuestReward",
    "AchievementReward",
    "GameCheat",
    "Revive",
    "Complete",
    "Life",
    "StarBox",
    "Game",
    "OpenEgg",
    "PieceUp",
    "Home",
    "BuyAchievement",
    "Fish",
    "WaterDropActive",
    "Daily",
    "LevelStarActive",
};

template <size_t N>
std::string IndexName(const std::string_view (&names)[N], int value) {
  // The sign is tested before the cast, which would turn -1 into a huge index. With 18 type names,
  // 17 gives "sDaily" and 18 gives "18".
  if (value >= 0 && static_cast<size_t>(value) < N) return std::string(names[value]);
  return std::to_string(value);
}
}  // namespace

std::string ToName(PropType v) {
  for (const auto& [type, name] : kPropNames)
    if (type == v) return std::string(name);
  return std::to_string(static_cast<int>(v));
}

std::string ToName(ResourceType v) { return IndexName(kTypeNames, static_cast<int>(v)); }
std::string ToName(ResourceCart v) { return IndexName(kCartNames, static_cast<int>(v)); }

// Case must match, and on false `out` is left as it was. Number text that ToName gives for an
// unlisted value isn't read back.
bool FromName(std::string_view name, PropType& out) {
  for (const auto& [type, n] : kPropNames)
    if (n == name) {
      out = type;
      return true;
    }
  return false;
}
