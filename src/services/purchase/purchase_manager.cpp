#include "services/purchase/purchase_manager.h"

namespace {
PurchaseConfig& Config() {
  static PurchaseConfig config;
  return config;
}
}  // namespace

void PurchaseManager::Initialize(PurchaseConfig config) { Config() = std::move(config); }
void PurchaseManager::ConfirmPendingPurchase(const std::string&) {}
