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

// One visible row, built from its template and recycled within it.
class CoinShopItemViewsHolder : public Component {
 public:
  static constexpr int _itemHeight = 882;
  static constexpr int _itemWidth = 346;
  int ItemIndex = -1;
  std::type_index Presents{typeid(void)};
  std::vector<Ref<CellCoinShopItem>> Cells;  // a bundle row holds one
  std::function<void(CoinShopItemViewsHolder&, const CoinShopItemData&)> ClickCallBack;

  bool CanPresentModelType(std::type_index type) const { return type == Presents; }
  void UpdateViews(const CoinShopItemBaseModel& model);
  void UpdateSize() { GetNode().SetSize({_itemHeight, _itemWidth}); }
  std::vector<Ref<CellCoinShopItem>> GetVisibleCellCoinShopItems() const;
  void CollectViews();
};

class CoinShopMulAdapter : public Component {
 public:
  using Model = std::shared_ptr<CoinShopItemBaseModel>;
  std::vector<Model> Data;
  std::function<void(int, const CoinShopItemData&)> OnCoinShopItemClickCallBack;
  std::function<void()> OnBeginDragCallBack, OnEndDragCallBack;
  Ref<ScrollRect> Scroll;
  Ref<Node> Content;
  float ViewportHeight = 1200.f;

  static CoinShopMulAdapter& Build(Node& parent, glm::vec2 size);
  void SetItems(std::vector<Model> items);
  void AddItemsAt(size_t index, std::vector<Model> items);
  void RemoveItemsFrom(size_t index, size_t count);
  std::vector<Ref<CellCoinShopItem>> GetCoinShopItemModelIfVisible() const;
  // Lays out the rows in view; runs every frame and after each change.
  void Refresh();
  const std::vector<Ref<CoinShopItemViewsHolder>>& Visible() const { return m_Visible; }
  size_t Built() const { return m_Built; }

  void OnFrame(float dt) override { Refresh(); }

 private:
  CoinShopItemViewsHolder& CreateViewsHolder(size_t index);
  void OnadapterClicked(CoinShopItemViewsHolder& row, const CoinShopItemData& data);
  std::vector<Ref<CoinShopItemViewsHolder>> m_Visible;
  std::vector<Ref<CoinShopItemViewsHolder>> m_Pool;
  size_t m_Built = 0;
};
