/*
 * Connects shop rows to their product cells. CollectViews finds the cells and wires their buttons,
 * UpdateViews hands them records to draw, and a click travels back through OnadapterClick to
 * ClickCallBack. CollectViews has to come first, because UpdateViews works on the cells it found.
 */
#include "home/dormant/coin_shop_item_views.h"

#include "engine/core/log.h"

void CoinShopItemViewsHolder::OnadapterClick(const CoinShopItemData& data) {
  if (ClickCallBack) ClickCallBack(*this, data);
}

namespace {
void SizeRow(Node& row, int width, int height) {
  row.SetSize({static_cast<float>(width), static_cast<float>(height)});
}

// The product is read at the click, not at wiring, so a row filled again reports what it shows
// now. The listener holds `row` by reference, so the holder must live as long as its buttons can
// be clicked.
void Wire(CoinShopItemViewsHolder& row, CellCoinShopItem& cell) {
  Ref<CellCoinShopItem> ref = cell;
  // Cells without a Btn are clicked through their price button, so one of the two must be set.
  Ref<ButtonTouchEffect> btn = cell.Btn ? cell.Btn : cell.BtnPrice;
  btn->AddListener([&row, ref] {
    if (ref) row.OnadapterClick(ref->ItemData());
  });
}
}  // namespace

void CoinShopItemGiftPackViewHolder::CollectViews() {
  _cellCoinShopItem = root->GetInChildren<CellCoinShopItem>(true);
  if (_cellCoinShopItem) Wire(*this, *_cellCoinShopItem);
}

void CoinShopItemGiftPackViewHolder::UpdateViews(const CoinShopItemBaseModel& model) {
  // The cast isn't checked: the caller must pair each holder with its own kind of model.
  const auto& gift = static_cast<const CoinShopItemGiftPackModel&>(model);
  _cellCoinShopItem->SetData(gift.ItemData);
  _cellCoinShopItem->DrawItemUI();
}

// The row lies on its side: its width is the item's height.
void CoinShopItemGiftPackViewHolder::UpdateSize() { SizeRow(*root, _itemHeight, _itemWidth); }

std::vector<CellCoinShopItem*> CoinShopItemGiftPackViewHolder::GetVisibleCellCoinShopItems() {
  if (!_cellCoinShopItem) return {};
  return {_cellCoinShopItem.TryGet()};
}

template <class Model>
void CoinShopItemCellsViewHolder<Model>::CollectViews() {
  // The order found here decides which record each cell shows. Run this once per holder, as a
  // second run would list and wire every cell again.
  for (CellCoinShopItem* cell : this->root->template GetAllInChildren<CellCoinShopItem>(true)) {
    _cellCoinShopItems.emplace_back(*cell);
    Wire(*this, *cell);
  }
}

template <class Model>
void CoinShopItemCellsViewHolder<Model>::UpdateViews(const CoinShopItemBaseModel& model) {
  const auto& row = static_cast<const Model&>(model);
  // Cells past the records keep what they last drew.
  for (size_t k = 0; k < row.ItemDatas.size() && k < _cellCoinShopItems.size(); ++k) {
    _cellCoinShopItems[k]->SetData(row.ItemDatas[k]);
    _cellCoinShopItems[k]->DrawItemUI();
  }
  // Four products in a row of three cells draw the first three and log this warning.
  if (row.ItemDatas.size() > _cellCoinShopItems.size())
    logging::Warn("a shop row of {} cells was given {} products", _cellCoinShopItems.size(),
                  row.ItemDatas.size());
}

template <class Model>
void CoinShopItemCellsViewHolder<Model>::UpdateSize() {
  SizeRow(*this->root, this->_itemHeight, this->_itemWidth);
}

template <class Model>
std::vector<CellCoinShopItem*> CoinShopItemCellsViewHolder<Model>::GetVisibleCellCoinShopItems() {
  // Cells whose product type is None count as empty and are left out.
  std::vector<CellCoinShopItem*> out;
  for (auto& cell : _cellCoinShopItems)
    if (cell && cell->ItemData().ItemType != CoinShopItemType::None) out.push_back(cell.TryGet());
  return out;
}

// The template bodies live in this source file, so each model needs its own line here or its
// holder won't link.
template class CoinShopItemCellsViewHolder<CoinShopItemDiamondModel>;
template class CoinShopItemCellsViewHolder<CoinShopItemLifePowerModel>;
