#pragma once
// One slot of the shop: its kind and its catalogue row (none for an empty
// slot), and the enumerations that the catalogue's rows name by text.
#include <memory>
#include <optional>
#include <string_view>

#include "framework/data/iap_template.h"

enum class CoinShopItemType { None = 0, RemoveAD = 1, Coin = 2, GiftPack = 3 };
enum class CoinShopItemName {
  None = 0,
  NoAd1 = 1,
  NoAd2 = 2,
  GiftPack4 = 3,
  GiftPack5 = 4,
  GiftPack1 = 5,
  GiftPack2 = 6,
  GiftPack3 = 7,
  AdToCoin100 = 8,
  Coin200 = 9,
  Coin1000 = 10,
  Coin2000 = 11,
  Coin5000 = 12,
  Coin10000 = 13,
  Coin20000 = 14,
};
enum class CoinShopItemPayType { RewardAD = 0, Shop = 1, Coin = 2 };
enum class ItemTargetType { None = 0, LimitedOffer = 1, MostPopular = 2, BestPrice = 3, DoublePack = 4 };
enum class OpenPanelType { None = 0, Coin = 1, RemoveAd = 2 };

std::optional<CoinShopItemType> ParseItemType(std::string_view name);
std::optional<CoinShopItemPayType> ParsePayType(std::string_view name);
std::optional<ItemTargetType> ParseTargetType(std::string_view name);

struct CoinShopItemData {
  CoinShopItemType ItemType = CoinShopItemType::None;
  std::shared_ptr<IapTemplate> IapData;

  CoinShopItemData() = default;
  CoinShopItemData(CoinShopItemType type, std::shared_ptr<IapTemplate> row)
      : ItemType(type), IapData(std::move(row)) {}
};

// The catalogue's names the home screen and the offers look for.
inline constexpr std::string_view kBeginnerPackName = "GiftPack4";
inline constexpr std::string_view kNoAdsPackName = "NoAd2";
inline constexpr std::string_view kNoAdsPlainName = "NoAd1";
