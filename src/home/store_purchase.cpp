#include "home/store_purchase.h"

#include <fmt/format.h>

#include "engine/core/log.h"

StorePurchaseHooks& StorePurchaseHooks::Get() {
  static StorePurchaseHooks hooks;
  return hooks;
}

void InitiatePurchase(std::string_view productId, std::string_view placement) {
  auto& hooks = StorePurchaseHooks::Get();
  if (!hooks.initiate) {
    logging::Warn("purchase of {} not started: the store is not there", productId);
    return;
  }
  hooks.initiate(productId, placement);
}

std::string PriceText(std::string_view productId, float price) {
  auto& hooks = StorePurchaseHooks::Get();
  if (hooks.isInitialized && hooks.isInitialized() && hooks.localizedPrice)
    return hooks.localizedPrice(productId, price);
  return fmt::format("$ {}", price);
}
