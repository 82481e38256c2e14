#include "home/dormant/coin_shop_mul_adapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

namespace {
constexpr int kCellsPerRow = 3;
constexpr float kCellStep = 290.f;
constexpr float kRowStep = static_cast<float>(CoinShopItemViewsHolder::_itemWidth);
}  // namespace

void CoinShopItemViewsHolder::UpdateViews(const CoinShopItemBaseModel& model) {
  if (auto* gift = dynamic_cast<const CoinShopItemGiftPackModel*>(&model)) {
    Cells[0]->SetData(gift->ItemData);
    Cells[0]->DrawItemUI();
    return;
  }
  const std::vector<CoinShopItemData>* datas = nullptr;
  if (auto* coins = dynamic_cast<const CoinShopItemDiamondModel*>(&model)) datas = &coins->ItemDatas;
  if (auto* lives = dynamic_cast<const CoinShopItemLifePowerModel*>(&model)) datas = &lives->ItemDatas;
  if (!datas) return;
  for (size_t k = 0; k < datas->size() && k < Cells.size(); ++k) {
    Cells[k]->SetData((*datas)[k]);
    Cells[k]->DrawItemUI();
  }
}

void CoinShopItemViewsHolder::CollectViews() {
  // A cell's tap target is its own button where it has one, else its price.
  for (const Ref<CellCoinShopItem>& cell : Cells) {
    const Ref<ButtonTouchEffect>& button = cell->Btn ? cell->Btn : cell->BtnPrice;
    if (!button) continue;
    button->AddListener([this, c = cell] {
      if (c && ClickCallBack) ClickCallBack(*this, c->ItemData());
    });
  }
}

std::vector<Ref<CellCoinShopItem>> CoinShopItemViewsHolder::GetVisibleCellCoinShopItems() const {
  if (Presents == typeid(CoinShopItemGiftPackModel)) return {Cells.front()};
  std::vector<Ref<CellCoinShopItem>> cells;
  for (const Ref<CellCoinShopItem>& c : Cells)
    if (c->ItemData().ItemType != CoinShopItemType::None) cells.push_back(c);
  return cells;
}

CoinShopMulAdapter& CoinShopMulAdapter::Build(Node& parent, glm::vec2 size) {
  BuildScope scope;
  Node& view = parent.AddChild("CoinShopMulList");
  view.SetSize(size);
  view.Add<Image>().SetAlpha(0.f);
  view.Add<RectMask>();
  CoinShopMulAdapter& adapter = view.Add<CoinShopMulAdapter>();
  adapter.ViewportHeight = size.y;
  Node& content = view.AddChild("Content");
  content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1.f};
  content.SetSize({size.x, size.y});
  adapter.Content = content;
  adapter.Scroll = view.Add<ScrollRect>();
  adapter.Scroll->content = content;
  return adapter;
}

CoinShopItemViewsHolder& CoinShopMulAdapter::CreateViewsHolder(size_t index) {
  std::type_index type = Data[index]->CachedType;
  BuildScope scope;
  Node& row = Content->AddChild("Row");
  row.anchorMin = row.anchorMax = {0.5f, 1.f};
  CoinShopItemViewsHolder& holder = row.Add<CoinShopItemViewsHolder>();
  holder.Presents = type;
  if (type == typeid(CoinShopItemGiftPackModel)) {
    holder.Cells.push_back(CellCoinShopItem::BuildGiftPack(row, 0, 0));
  } else if (type == typeid(CoinShopItemDiamondModel) || type == typeid(CoinShopItemLifePowerModel)) {
    for (int k = 0; k < kCellsPerRow; ++k)
      holder.Cells.push_back(CellCoinShopItem::BuildCoin(row, (static_cast<float>(k) - 1.f) * kCellStep, 0));
  } else {
    row.Destroy();
    throw std::logic_error("Unrecognized model type: " + std::string(type.name()));
  }
  row.SetActive(true);
  holder.CollectViews();
  holder.ClickCallBack = [this](CoinShopItemViewsHolder& r, const CoinShopItemData& d) {
    OnadapterClicked(r, d);
  };
  ++m_Built;
  return holder;
}

void CoinShopMulAdapter::Refresh() {
  Content->SetSize(
      {Content->RectSize().x, std::max(ViewportHeight, kRowStep * static_cast<float>(Data.size()))});
  float offset = std::max(0.f, Content->localPosition.y);
  size_t first = static_cast<size_t>(offset / kRowStep);
  size_t last = std::min(Data.size(), static_cast<size_t>(std::ceil((offset + ViewportHeight) / kRowStep)));
  // Rows that left the view, or whose item changed kind, go back to the pool.
  std::vector<Ref<CoinShopItemViewsHolder>> keep;
  for (const Ref<CoinShopItemViewsHolder>& h : m_Visible) {
    size_t i = static_cast<size_t>(h->ItemIndex);
    if (i >= first && i < last && h->CanPresentModelType(Data[i]->CachedType)) {
      keep.push_back(h);
      continue;
    }
    h->GetNode().SetActive(false);
    m_Pool.push_back(h);
  }
  m_Visible = std::move(keep);
  for (size_t i = first; i < last; ++i) {
    auto shown = std::find_if(m_Visible.begin(), m_Visible.end(), [&](const Ref<CoinShopItemViewsHolder>& h) {
      return h->ItemIndex == static_cast<int>(i);
    });
    if (shown != m_Visible.end()) continue;
    auto pooled = std::find_if(m_Pool.begin(), m_Pool.end(), [&](const Ref<CoinShopItemViewsHolder>& h) {
      return h->CanPresentModelType(Data[i]->CachedType);
    });
    CoinShopItemViewsHolder* holder = nullptr;
    if (pooled != m_Pool.end()) {
      holder = pooled->Get();
      m_Pool.erase(pooled);
      holder->GetNode().SetActive(true);
    } else {
      holder = &CreateViewsHolder(i);
    }
    holder->ItemIndex = static_cast<int>(i);
    holder->UpdateViews(*Data[i]);
    holder->UpdateSize();
    holder->GetNode().SetAnchoredPosition({0, -kRowStep * (static_cast<float>(i) + 0.5f)});
    m_Visible.push_back(*holder);
  }
}

void CoinShopMulAdapter::SetItems(std::vector<Model> items) {
  Data = std::move(items);
  for (const Ref<CoinShopItemViewsHolder>& h : m_Visible) h->ItemIndex = -1;
  Refresh();
}

void CoinShopMulAdapter::AddItemsAt(size_t index, std::vector<Model> items) {
  Data.insert(Data.begin() + static_cast<std::ptrdiff_t>(std::min(index, Data.size())), items.begin(),
              items.end());
  SetItems(std::move(Data));
}

void CoinShopMulAdapter::RemoveItemsFrom(size_t index, size_t count) {
  if (index >= Data.size()) return;
  Data.erase(Data.begin() + static_cast<std::ptrdiff_t>(index),
             Data.begin() + static_cast<std::ptrdiff_t>(std::min(Data.size(), index + count)));
  SetItems(std::move(Data));
}

std::vector<Ref<CellCoinShopItem>> CoinShopMulAdapter::GetCoinShopItemModelIfVisible() const {
  std::vector<Ref<CellCoinShopItem>> cells;
  for (const Ref<CoinShopItemViewsHolder>& h : m_Visible) {
    std::vector<Ref<CellCoinShopItem>> more = h->GetVisibleCellCoinShopItems();
    cells.insert(cells.end(), more.begin(), more.end());
  }
  return cells;
}

void CoinShopMulAdapter::OnadapterClicked(CoinShopItemViewsHolder& row, const CoinShopItemData& data) {
  size_t i = static_cast<size_t>(row.ItemIndex);
  if (i >= Data.size()) return;
  std::type_index type = Data[i]->CachedType;
  if (type == typeid(CoinShopItemGiftPackModel))
    logging::Info("GiftPack clicked: item #{}", i);
  else if (type == typeid(CoinShopItemDiamondModel))
    logging::Info("Coins clicked: item #{}", i);
  else if (type == typeid(CoinShopItemLifePowerModel))
    logging::Info("LifePower clicked: item #{}", i);
  else
    throw std::logic_error("Unrecognized model type: " + std::string(type.name()));
  if (OnCoinShopItemClickCallBack) OnCoinShopItemClickCallBack(static_cast<int>(i), data);
}
