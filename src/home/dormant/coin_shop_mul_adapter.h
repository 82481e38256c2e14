#pragma once
// A second layout of the shop that nothing opens: a recycling, vertically
// scrolling list whose rows come in three templates (a bundle row of one
// product cell, a coin row and a life row of several), each cell a shop
// product cell. Only the rows in view exist; a row leaving the view is
// reused for another item of the same template.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/scroll_rect.h"
#include "home/cell_coin_shop_item.h"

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

// The list's three row templates: a bundle row, a coin row and a life row.
// Each builds one row under the given parent; the list checks at its start
// that every template gives its row a width and a height.
struct CoinShopItemParams {
  using Template = std::function<Node&(Node& parent)>;
  Template GiftPackPrefab, DiamondPrefab, LifePowerPrefab;

  // The templates the list has by default.
  static CoinShopItemParams Default();
  // Throws std::invalid_argument naming a template that is missing or that
  // builds a row without a size.
  void Init(Node& scratch) const;
};

// One visible row, built from its template and recycled within it. Each
// kind of row presents one kind of model.
class CoinShopItemViewsHolder : public Component {
 public:
  using Click = std::function<void(CoinShopItemViewsHolder&, const CoinShopItemData&)>;
  int ItemIndex = -1;
  Click ClickCallBack;

  virtual bool CanPresentModelType(std::type_index type) const = 0;
  virtual void UpdateViews(const CoinShopItemBaseModel& /*model*/) {}
  virtual void UpdateSize() {}
  // Finds the row's cells and wires their buttons; once, when it is built.
  virtual void CollectViews() = 0;
  virtual std::vector<Ref<CellCoinShopItem>> GetVisibleCellCoinShopItems() const = 0;

 protected:
  void OnadapterClick(const CoinShopItemData& data) {
    if (ClickCallBack) ClickCallBack(*this, data);
  }
  void Wire(const Ref<CellCoinShopItem>& cell);
};

// A bundle row: one product cell.
class CoinShopItemGiftPackViewHolder : public CoinShopItemViewsHolder {
 public:
  int _itemHeight = 882;
  int _itemWidth = 346;
  Ref<CellCoinShopItem> _cellCoinShopItem;

  bool CanPresentModelType(std::type_index type) const override {
    return type == typeid(CoinShopItemGiftPackModel);
  }
  void UpdateViews(const CoinShopItemBaseModel& model) override;
  void UpdateSize() override { GetNode().SetSize({_itemHeight, _itemWidth}); }
  void CollectViews() override;
  std::vector<Ref<CellCoinShopItem>> GetVisibleCellCoinShopItems() const override {
    return {_cellCoinShopItem};
  }
};

// A row of several product cells, filled in order from its model's records;
// cells past the records keep what they last drew.
class CoinShopItemCellsViewHolder : public CoinShopItemViewsHolder {
 public:
  int _itemHeight = 882;
  int _itemWidth = 346;
  std::vector<Ref<CellCoinShopItem>> _cellCoinShopItems;

  void UpdateViews(const CoinShopItemBaseModel& model) override;
  void UpdateSize() override { GetNode().SetSize({_itemHeight, _itemWidth}); }
  void CollectViews() override;
  // The cells that hold a product; empty slots are left out.
  std::vector<Ref<CellCoinShopItem>> GetVisibleCellCoinShopItems() const override;
};

class CoinShopItemDiamondViewHolder : public CoinShopItemCellsViewHolder {
 public:
  bool CanPresentModelType(std::type_index type) const override {
    return type == typeid(CoinShopItemDiamondModel);
  }
};

class CoinShopItemLifePowerViewHolder : public CoinShopItemCellsViewHolder {
 public:
  bool CanPresentModelType(std::type_index type) const override {
    return type == typeid(CoinShopItemLifePowerModel);
  }
};

class CoinShopMulAdapter : public Component {
 public:
  using Model = std::shared_ptr<CoinShopItemBaseModel>;
  std::vector<Model> Data;
  std::function<void(int, const CoinShopItemData&)> OnCoinShopItemClickCallBack;
  std::function<void()> OnBeginDragCallBack, OnEndDragCallBack;
  CoinShopItemParams Params;
  Ref<ScrollRect> Scroll;
  Ref<Node> Content;
  float ViewportHeight = 1200.f;

  // The list with its default row templates, or with `params`, which are
  // checked at once.
  static CoinShopMulAdapter& Build(Node& parent, glm::vec2 size,
                                   CoinShopItemParams params = CoinShopItemParams::Default());
  void SetItems(std::vector<Model> items);
  void AddItemsAt(size_t index, std::vector<Model> items);
  void RemoveItemsFrom(size_t index, size_t count);
  std::vector<Ref<CellCoinShopItem>> GetCoinShopItemModelIfVisible() const;
  // Lays out the rows in view; runs every frame and after each change.
  void Refresh();
  const std::vector<Ref<CoinShopItemViewsHolder>>& Visible() const { return m_Visible; }
  size_t Built() const { return m_Built; }

  void OnFrame(float /*dt*/) override { Refresh(); }

 private:
  CoinShopItemViewsHolder& CreateViewsHolder(size_t index);
  void OnadapterClicked(CoinShopItemViewsHolder& row, const CoinShopItemData& data);
  std::vector<Ref<CoinShopItemViewsHolder>> m_Visible;
  std::vector<Ref<CoinShopItemViewsHolder>> m_Pool;
  size_t m_Built = 0;
};
