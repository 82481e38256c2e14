/*
 * Both lookups scan one table linearly, so a kind's printed name and the name read back cannot
 * drift apart. Name matching is exact, including case.
 */
#include "board/model/special_type.h"

#include <array>
#include <utility>

namespace {

// The size is written out: more than 17 rows would not compile, while fewer would leave trailing
// rows of None with an empty name.
constexpr std::array<std::pair<SpecialType, std::string_view>, 17> kNames{{
    {SpecialType::None, "None"},
    {SpecialType::Target, "Target"},
    {SpecialType::AutoClearTarget, "AutoClearTarget"},
    {SpecialType::Fishpond, "Fishpond"},
    {SpecialType::Multilayer, "Multilayer"},
    {SpecialType::MoveTarget, "MoveTarget"},
    {SpecialType::Infection, "Infection"},
    {SpecialType::TurnOverTarget, "TurnOverTarget"},
    {SpecialType::NormalValue, "NormalValue"},
    {SpecialType::Pillar, "Pillar"},
    {SpecialType::InPondFish, "InPondFish"},
    {SpecialType::Bomb, "Bomb"},
    {SpecialType::Hint, "Hint"},
    {SpecialType::GoldFish, "GoldFish"},
    {SpecialType::Swap, "Swap"},
    {SpecialType::Lightning, "Lightning"},
    {SpecialType::AddTime, "AddTime"},
}};

}  // namespace

std::string_view SpecialTypeName(SpecialType t) {
  for (const auto& [type, name] : kNames)
    if (type == t) return name;
  // A number without a row ends here, and SpecialTypeFromName does not turn this word back into a
  // kind.
  return "Unknown";
}

std::optional<SpecialType> SpecialTypeFromName(std::string_view name) {
  for (const auto& [type, n] : kNames)
    if (n == name) return type;
  return std::nullopt;
}
