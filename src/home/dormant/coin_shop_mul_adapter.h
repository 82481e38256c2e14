#pragma once
// A second layout of the shop, not used by the shop dialog: a recycling
// list whose rows come in three templates (a bundle row of one product
// cell, and currency and life rows of several). A dialog would place it,
// fill it with SetItems and hear clicks through OnCoinShopItemClickCallBack.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "home/cell_coin_shop_item.h"
#include "home/dormant/recycling_list.h"

struct CoinShopItemBaseModel {
  explicit CoinShopItemBaseModel(std::type_index type) : CachedType(type) {}
  virtual ~CoinShopItemBaseModel() = default;
  std::type_index CachedType;
};
struct CoinShopItemGiftPackModel : CoinShopItemBaseModel {
  CoinShopItemGiftPackModel() : CoinShopItemBaseModel(typeid(CoinShopItemGiftPackModel)) {}
  CoinShopItemData ItemData;
};
struct CoinShopItemDiamondModel : CoinShopItemBaseModel {
  CoinShopItemDiamondModel() : CoinShopItemBaseModel(typeid(CoinShopItemDiamondModel)) {}
  std::vector<CoinShopItemData> ItemDatas;
};
struct CoinShopItemLifePowerModel : CoinShopItemBaseModel {
  CoinShopItemLifePowerModel() : CoinShopItemBaseModel(typeid(CoinShopItemLifePowerModel)) {}
  std::vector<CoinShopItemData> ItemDatas;
};

using CoinShopModelPtr = std::shared_ptr<CoinShopItemBaseModel>;

class CoinShopItemViewsHolder : public ListViewsHolder {
 public:
  int _itemHeight = 882;
  int _itemWidth = 346;
  std::function<void(CoinShopItemViewsHolder&, const CoinShopItemData&)> ClickCallBack;

  virtual bool CanPresentModelType(std::type_index type) const = 0;
  virtual void UpdateViews(const CoinShopItemBaseModel&) {}
  virtual void UpdateSize() {}
  virtual void CollectViews() = 0;
  virtual std::vector<CellCoinShopItem*> GetVisibleCellCoinShopItems() = 0;
  void OnadapterClick(const CoinShopItemData& data);
};

// Row templates: each builds a row under the given parent.
struct CoinShopItemParams {
  std::function<Node&(Node&)> GiftPackPrefab, DiamondPrefab, LifePowerPrefab;
  static CoinShopItemParams Default();
};

class CoinShopMulAdapter : public RecyclingList {
 public:
  CoinShopItemParams Params;
  std::vector<CoinShopModelPtr> Data;
  std::function<void(int, const CoinShopItemData&)> OnCoinShopItemClickCallBack;
  std::function<void()> OnBeginDragCallBack, OnEndDragCallBack;

  static CoinShopMulAdapter& Build(Node& parent, float viewportHeight);

  void SetItems(std::vector<CoinShopModelPtr> items);
  void AddItemsAt(int index, std::vector<CoinShopModelPtr> items);
  void RemoveItemsFrom(int index, int count);
  std::vector<CellCoinShopItem*> GetCoinShopItemModelIfVisible();
  void BeginDrag();
  void EndDrag();

 protected:
  int ItemCount() const override { return static_cast<int>(Data.size()); }
  std::unique_ptr<ListViewsHolder> CreateViewsHolder(int index) override;
  void UpdateViewsHolder(ListViewsHolder& holder) override;
  float ItemSize(ListViewsHolder& holder) override;
  bool IsRecyclable(const ListViewsHolder& holder, int index) const override;

 private:
  void OnadapterClicked(CoinShopItemViewsHolder& row, const CoinShopItemData& data);
};
