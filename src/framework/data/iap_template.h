#pragma once
// One entry of the product catalogue: a store product or the rewarded-ad
// coin offer, with what it grants. Built in code, never stored.
#include <charconv>
#include <string>
#include <vector>

struct IapTemplate {
  std::string productId;  // empty for the rewarded-ad offer
  std::string name;       // a CoinShopItemName; picks the picture
  std::string show_name;
  std::string note;  // goes with each purchase request
  float price = 0.f;
  std::vector<int> itemID;   // PropType codes
  std::vector<int> itemNum;  // minutes for LifePowerUnConsumeTime
  std::string itemType;      // "RemoveAD", "GiftPack" or "Coin"
  std::string payType;       // "Shop" or "RewardAD"
  int consumeType = 0;       // 0 consumable, 1 non-consumable, -1 the ad offer
  std::string hotType;

  // The price as the catalogue writes it (1.99, not the single-precision
  // 1.99000000954...): what revenue reports and the store's prices carry.
  double DecimalPrice() const {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, price).ptr;
    double decimal = 0;
    std::from_chars(text, end, decimal);
    return decimal;
  }

  // Columns the catalogue's record has room for and this catalogue leaves
  // empty: the one store id in `productId` serves every store, and the shop
  // shows no badge count and keeps the catalogue's own order.
  std::string androidProductId, iosProductId;
  int labelNum = 0, sort = 0;
};

// The catalogue's constants. The purchase grant tests `itemType` against the
// same word directly.
struct IAPConfig {
  static constexpr const char* RemoveAD = "RemoveAD";
};
