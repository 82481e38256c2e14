#pragma once
// One entry of the product catalogue: a store product or the rewarded-ad
// coin offer, with what it grants. Built in code, never stored.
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
};
