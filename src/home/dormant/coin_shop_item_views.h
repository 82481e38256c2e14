#pragma once
// The three row views of the multi-template shop list: a bundle row with
// one product cell, and currency and life rows with a cell per product.
#include "home/dormant/coin_shop_mul_adapter.h"

class CoinShopItemGiftPackViewHolder : public CoinShopItemViewsHolder {
 public:
  Ref<CellCoinShopItem> _cellCoinShopItem;

  bool CanPresentModelType(std::type_index type) const override {
    return type == typeid(CoinShopItemGiftPackModel);
  }
  void UpdateViews(const CoinShopItemBaseModel& model) override;
  void UpdateSize() override;
  void CollectViews() override;
  std::vector<CellCoinShopItem*> GetVisibleCellCoinShopItems() override;
};

// A row of several cells; `Model` is the row's model type.
template <class Model>
class CoinShopItemCellsViewHolder : public CoinShopItemViewsHolder {
 public:
  std::vector<Ref<CellCoinShopItem>> _cellCoinShopItems;

  bool CanPresentModelType(std::type_index type) const override { return type == typeid(Model); }
  void UpdateViews(const CoinShopItemBaseModel& model) override;
  void UpdateSize() override;
  void CollectViews() override;
  std::vector<CellCoinShopItem*> GetVisibleCellCoinShopItems() override;
};

using CoinShopItemDiamondViewHolder = CoinShopItemCellsViewHolder<CoinShopItemDiamondModel>;
using CoinShopItemLifePowerViewHolder = CoinShopItemCellsViewHolder<CoinShopItemLifePowerModel>;
