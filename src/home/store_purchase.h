#pragma once
// Store purchases as the shop and the offers start them. The start-up
// installs the purchase wrapper's calls here; every answer comes back as the
// event "IAP_Product". Until they are installed no purchase starts, as when
// the store is not initialised.
#include <functional>
#include <string>
#include <string_view>

struct StorePurchaseHooks {
  std::function<void(std::string_view productId, std::string_view placement)> initiate;
  // The store's price text of a product, once the store knows it.
  std::function<std::string(std::string_view productId, float price)> localizedPrice;
  std::function<bool()> isInitialized;

  static StorePurchaseHooks& Get();
};

void InitiatePurchase(std::string_view productId, std::string_view placement);
// "$ 3.99" from the catalogue until the store gives its own text.
std::string PriceText(std::string_view productId, float price);
