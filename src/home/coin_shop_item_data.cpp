/*
 * Turns the names written in catalogue rows into enumeration values, each through a small constant
 * table.
 */
#include "home/coin_shop_item_data.h"

#include <array>
#include <utility>

namespace {
// The match is exact, including case: "Coin" is found, "coin" gives nullopt. Callers must handle
// nullopt, as nothing falls back to a default value.
template <class E, size_t N>
std::optional<E> Parse(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name) {
  for (const auto& [text, value] : table)
    if (text == name) return value;
  return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, CoinShopItemType>, 4> kItemTypes{{
    {"None", CoinShopItemType::None},
    {"RemoveAD", CoinShopItemType::RemoveAD},
    {"Coin", CoinShopItemType::Coin},
    {"GiftPack", CoinShopItemType::GiftPack},
}};
constexpr std::array<std::pair<std::string_view, CoinShopItemPayType>, 3> kPayTypes{{
    {"RewardAD", CoinShopItemPayType::RewardAD},
    {"Shop", CoinShopItemPayType::Shop},
    {"Coin", CoinShopItemPayType::Coin},
}};
// "None" is a real entry and differs from an unknown name: drawing a cell hides the badge for the
// first and stops for the second.
constexpr std::array<std::pair<std::string_view, ItemTargetType>, 5> kTargetTypes{{
    {"None", ItemTargetType::None},
    {"LimitedOffer", ItemTargetType::LimitedOffer},
    {"MostPopular", ItemTargetType::MostPopular},
    {"BestPrice", ItemTargetType::BestPrice},
    {"DoublePack", ItemTargetType::DoublePack},
}};
}  // namespace

std::optional<CoinShopItemType> ParseItemType(std::string_view name) { return Parse(kItemTypes, name); }
std::optional<CoinShopItemPayType> ParsePayType(std::string_view name) { return Parse(kPayTypes, name); }
std::optional<ItemTargetType> ParseTargetType(std::string_view name) { return Parse(kTargetTypes, name); }
