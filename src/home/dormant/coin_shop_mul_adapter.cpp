#include "home/dormant/coin_shop_mul_adapter.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "home/dormant/coin_shop_item_views.h"

namespace {
[[noreturn]] void Unrecognized(std::type_index type) {
  throw std::logic_error(std::string("Unrecognized model type: ") + type.name());
}

template <class Holder>
std::unique_ptr<ListViewsHolder> Make(Node& parent, const std::function<Node&(Node&)>& prefab) {
  auto holder = std::make_unique<Holder>();
  holder->root = prefab(parent);
  holder->root->SetActive(true);
  holder->CollectViews();
  return holder;
}
}  // namespace

void CoinShopMulAdapter::SetItems(std::vector<CoinShopModelPtr> items) {
  Data = std::move(items);
  Refresh();
}

void CoinShopMulAdapter::AddItemsAt(int index, std::vector<CoinShopModelPtr> items) {
  index = std::clamp(index, 0, static_cast<int>(Data.size()));
  Data.insert(Data.begin() + index, items.begin(), items.end());
  Refresh();
}

void CoinShopMulAdapter::RemoveItemsFrom(int index, int count) {
  index = std::clamp(index, 0, static_cast<int>(Data.size()));
  count = std::clamp(count, 0, static_cast<int>(Data.size()) - index);
  Data.erase(Data.begin() + index, Data.begin() + index + count);
  Refresh();
}

std::unique_ptr<ListViewsHolder> CoinShopMulAdapter::CreateViewsHolder(int index) {
  std::type_index type = Data[index]->CachedType;
  std::unique_ptr<ListViewsHolder> holder;
  if (type == typeid(CoinShopItemGiftPackModel))
    holder = Make<CoinShopItemGiftPackViewHolder>(*content, Params.GiftPackPrefab);
  else if (type == typeid(CoinShopItemDiamondModel))
    holder = Make<CoinShopItemDiamondViewHolder>(*content, Params.DiamondPrefab);
  else if (type == typeid(CoinShopItemLifePowerModel))
    holder = Make<CoinShopItemLifePowerViewHolder>(*content, Params.LifePowerPrefab);
  else
    Unrecognized(type);
  static_cast<CoinShopItemViewsHolder&>(*holder).ClickCallBack =
      [this](CoinShopItemViewsHolder& row, const CoinShopItemData& data) { OnadapterClicked(row, data); };
  return holder;
}

void CoinShopMulAdapter::UpdateViewsHolder(ListViewsHolder& holder) {
  static_cast<CoinShopItemViewsHolder&>(holder).UpdateViews(*Data[holder.ItemIndex]);
}

float CoinShopMulAdapter::ItemSize(ListViewsHolder& holder) {
  auto& row = static_cast<CoinShopItemViewsHolder&>(holder);
  row.UpdateSize();
  return row.root->RectSize().y;
}

bool CoinShopMulAdapter::IsRecyclable(const ListViewsHolder& holder, int index) const {
  return static_cast<const CoinShopItemViewsHolder&>(holder).CanPresentModelType(Data[index]->CachedType);
}

std::vector<CellCoinShopItem*> CoinShopMulAdapter::GetCoinShopItemModelIfVisible() {
  std::vector<CellCoinShopItem*> out;
  for (auto& view : VisibleItems()) {
    auto cells = static_cast<CoinShopItemViewsHolder&>(*view).GetVisibleCellCoinShopItems();
    out.insert(out.end(), cells.begin(), cells.end());
  }
  return out;
}

void CoinShopMulAdapter::OnadapterClicked(CoinShopItemViewsHolder& row, const CoinShopItemData& data) {
  std::type_index type = Data[row.ItemIndex]->CachedType;
  if (type == typeid(CoinShopItemGiftPackModel))
    logging::Info("GiftPack clicked: item #{}", row.ItemIndex);
  else if (type == typeid(CoinShopItemDiamondModel))
    logging::Info("Coins clicked: item #{}", row.ItemIndex);
  else if (type == typeid(CoinShopItemLifePowerModel))
    logging::Info("LifePower clicked: item #{}", row.ItemIndex);
  else
    Unrecognized(type);
  if (OnCoinShopItemClickCallBack) OnCoinShopItemClickCallBack(row.ItemIndex, data);
}

void CoinShopMulAdapter::BeginDrag() {
  OnBeginDrag();
  if (OnBeginDragCallBack) OnBeginDragCallBack();
}

void CoinShopMulAdapter::EndDrag() {
  OnEndDrag();
  if (OnEndDragCallBack) OnEndDragCallBack();
}
