/*
 * Keeps a long shop list cheap by building rows only for the items in view and recycling them.
 * Build checks the row templates, then sets up a clipped view with a scrolled content node.
 * SetItems, AddItemsAt and RemoveItemsFrom change the models and end in Refresh, which also runs
 * every frame. Refresh compares the scroll offset with the row height, pools rows that no longer
 * fit, and fills gaps from the pool or through CreateViewsHolder. A tap travels from a cell's
 * button through its row to OnadapterClicked, which looks up the item by the row's current index.
 */
#include "home/dormant/coin_shop_mul_adapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

namespace {
// A row is as tall as two currency cells, one over the other; a bundle
// cell is shrunk to the row's height.
constexpr int kCellsPerRow = 2;
constexpr float kCellStep = 172.f;
constexpr float kRowStep = 346.f;
constexpr glm::vec2 kRowSize{882.f, kRowStep};
// 346 / 460 is about 0.752; it is applied to x and y alike, so the bundle cell keeps its
// proportions.
constexpr float kGiftPackScale = kRowStep / 460.f;
constexpr const char* kLifeIcon = "icons/heart";

Node& Row(Node& parent) {
  Node& row = parent.AddChild("Row");
  row.SetSize(kRowSize);
  return row;
}

Node& GiftPackRow(Node& parent) {
  Node& row = Row(parent);
  CellCoinShopItem::BuildGiftPack(row, 0, 0).GetNode().localScale =
      glm::vec3(kGiftPackScale, kGiftPackScale, 1.f);
  return row;
}

// The offsets (0.5 - k) * 172 come to 86 and -86, which centres the pair on the row.
Node& DiamondRow(Node& parent) {
  Node& row = Row(parent);
  for (int k = 0; k < kCellsPerRow; ++k)
    CellCoinShopItem::BuildCoin(row, 0, (0.5f - static_cast<float>(k)) * kCellStep);
  return row;
}

// A life pack is drawn as a currency pack; its row starts with hearts.
Node& LifePowerRow(Node& parent) {
  Node& row = Row(parent);
  for (int k = 0; k < kCellsPerRow; ++k) {
    CellCoinShopItem& cell = CellCoinShopItem::BuildCoin(row, 0, (0.5f - static_cast<float>(k)) * kCellStep);
    if (cell.Img) cell.Img->SetSprite(kLifeIcon);
  }
  return row;
}
}  // namespace

// The order must match the member order in CoinShopItemParams. All three functions have the same
// type, so a swap would still compile and show the wrong rows.
CoinShopItemParams CoinShopItemParams::Default() { return {GiftPackRow, DiamondRow, LifePowerRow}; }

// Builds each template once under `scratch`, reads the size of the result and destroys it again,
// so a bad template fails here and not in the middle of scrolling.
void CoinShopItemParams::Init(Node& scratch) const {
  const std::pair<const char*, const Template*> templates[] = {{"GiftPackPrefab", &GiftPackPrefab},
                                                               {"DiamondPrefab", &DiamondPrefab},
                                                               {"LifePowerPrefab", &LifePowerPrefab}};
  for (const auto& [name, make] : templates) {
    // Calling an empty std::function would throw too, but without saying which template is
    // missing.
    if (!*make) throw std::invalid_argument(std::string("No row template: ") + name);
    BuildScope scope;
    Node& row = (*make)(scratch);
    glm::vec2 size = row.RectSize();
    row.SetActive(false);
    row.Destroy();
    if (size.x <= 0.f || size.y <= 0.f)
      throw std::invalid_argument(std::string("A row template needs a width and a height: ") + name);
  }
}

void CoinShopItemViewsHolder::Wire(const Ref<CellCoinShopItem>& cell) {
  // A cell's tap target is its own button where it has one, else its price;
  // the click carries the record the cell holds at that moment.
  const Ref<ButtonTouchEffect>& button = cell->Btn ? cell->Btn : cell->BtnPrice;
  // A cell with neither button stays unwired: it can show a product but reports no taps.
  if (!button) return;
  button->AddListener([this, cell] {
    if (cell) OnadapterClick(cell->ItemData());
  });
}

void CoinShopItemGiftPackViewHolder::UpdateViews(const CoinShopItemBaseModel& model) {
  auto* gift = dynamic_cast<const CoinShopItemGiftPackModel*>(&model);
  if (!gift || !_cellCoinShopItem) return;
  _cellCoinShopItem->SetData(gift->ItemData);
  _cellCoinShopItem->DrawItemUI();
}

void CoinShopItemGiftPackViewHolder::CollectViews() {
  _cellCoinShopItem = GetNode().GetInChildren<CellCoinShopItem>(true);
  if (_cellCoinShopItem) Wire(_cellCoinShopItem);
}

// Serves both the coin row and the life row. Their models are separate types that each hold an
// ItemDatas, so at most one cast succeeds; a bundle model matches neither and leaves the row as it
// was.
void CoinShopItemCellsViewHolder::UpdateViews(const CoinShopItemBaseModel& model) {
  const std::vector<CoinShopItemData>* datas = nullptr;
  if (auto* coins = dynamic_cast<const CoinShopItemDiamondModel*>(&model)) datas = &coins->ItemDatas;
  if (auto* lives = dynamic_cast<const CoinShopItemLifePowerModel*>(&model)) datas = &lives->ItemDatas;
  if (!datas) return;
  // Records past the row's cells have nowhere to go.
  for (size_t k = 0; k < datas->size() && k < _cellCoinShopItems.size(); ++k) {
    _cellCoinShopItems[k]->SetData((*datas)[k]);
    _cellCoinShopItems[k]->DrawItemUI();
  }
}

// The order in which cells are collected decides which record each one gets in UpdateViews. Each
// call adds a listener to every button, so a second call on the same row would report each tap
// twice.
void CoinShopItemCellsViewHolder::CollectViews() {
  _cellCoinShopItems.clear();
  for (CellCoinShopItem* cell : GetNode().GetAllInChildren<CellCoinShopItem>(true)) {
    _cellCoinShopItems.emplace_back(cell);
    Wire(_cellCoinShopItems.back());
  }
}

std::vector<Ref<CellCoinShopItem>> CoinShopItemCellsViewHolder::GetVisibleCellCoinShopItems() const {
  std::vector<Ref<CellCoinShopItem>> cells;
  for (const Ref<CellCoinShopItem>& c : _cellCoinShopItems)
    if (c->ItemData().ItemType != CoinShopItemType::None) cells.push_back(c);
  return cells;
}

CoinShopMulAdapter& CoinShopMulAdapter::Build(Node& parent, glm::vec2 size, CoinShopItemParams params) {
  BuildScope scope;
  Node& view = parent.AddChild("CoinShopMulList");
  view.SetSize(size);
  view.Add<Image>().SetAlpha(0.f);
  view.Add<RectMask>();
  // The check needs the templates while `params` still holds them; they are moved into the adapter
  // just below.
  params.Init(view);
  CoinShopMulAdapter& adapter = view.Add<CoinShopMulAdapter>();
  adapter.Params = std::move(params);
  adapter.ViewportHeight = size.y;
  Node& content = view.AddChild("Content");
  // With the pivot at the top, a change of height in Refresh moves the bottom edge and leaves the
  // rows already placed where they are.
  content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1.f};
  content.SetSize({size.x, size.y});
  adapter.Content = content;
  adapter.Scroll = view.Add<ScrollRect>();
  adapter.Scroll->content = content;
  return adapter;
}

// `index` must be inside Data and its model must not be null. A new kind of model needs a branch
// here and in OnadapterClicked, plus a template that Init checks.
CoinShopItemViewsHolder& CoinShopMulAdapter::CreateViewsHolder(size_t index) {
  std::type_index type = Data[index]->CachedType;
  BuildScope scope;
  CoinShopItemViewsHolder* holder = nullptr;
  if (type == typeid(CoinShopItemGiftPackModel))
    holder = &Params.GiftPackPrefab(*Content).Add<CoinShopItemGiftPackViewHolder>();
  else if (type == typeid(CoinShopItemDiamondModel))
    holder = &Params.DiamondPrefab(*Content).Add<CoinShopItemDiamondViewHolder>();
  else if (type == typeid(CoinShopItemLifePowerModel))
    holder = &Params.LifePowerPrefab(*Content).Add<CoinShopItemLifePowerViewHolder>();
  else
    throw std::logic_error("Unrecognized model type: " + std::string(type.name()));
  Node& row = holder->GetNode();
  // Anchoring to the top of the content lets Refresh place a row by a negative distance from that
  // edge.
  row.anchorMin = row.anchorMax = {0.5f, 1.f};
  row.SetActive(true);
  holder->CollectViews();
  holder->ClickCallBack = [this](CoinShopItemViewsHolder& r, const CoinShopItemData& d) {
    OnadapterClicked(r, d);
  };
  ++m_Built;
  return *holder;
}

// At offset 400 with a viewport of 1200, `first` is 400 / 346 = 1 and `last` is 1600 / 346 rounded
// up = 5, so rows 1 to 4 are shown if the list is that long.
void CoinShopMulAdapter::Refresh() {
  // The content is at least as tall as the view: two items need 692 but get 1200 in a view of that
  // height, while four get 1384.
  Content->SetSize(
      {Content->RectSize().x, std::max(ViewportHeight, kRowStep * static_cast<float>(Data.size()))});
  // Pulling the list past its top can make the offset negative, and converting a negative float to
  // size_t is undefined.
  float offset = std::max(0.f, Content->localPosition.y);
  size_t first = static_cast<size_t>(offset / kRowStep);
  size_t last = std::min(Data.size(), static_cast<size_t>(std::ceil((offset + ViewportHeight) / kRowStep)));
  // Rows that left the view, or whose item changed kind, go back to the pool.
  std::vector<Ref<CoinShopItemViewsHolder>> keep;
  for (const Ref<CoinShopItemViewsHolder>& h : m_Visible) {
    // An index of -1 becomes a huge unsigned value, so it fails the range test below and the row
    // goes to the pool before Data is read.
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
    // A row that is still right is not redrawn, so a model edited in place shows its change only
    // once its row is bound again, as SetItems does.
    if (shown != m_Visible.end()) continue;
    auto pooled = std::find_if(m_Pool.begin(), m_Pool.end(), [&](const Ref<CoinShopItemViewsHolder>& h) {
      return h->CanPresentModelType(Data[i]->CachedType);
    });
    CoinShopItemViewsHolder* holder = nullptr;
    if (pooled != m_Pool.end()) {
      // The pointer is taken first because erase invalidates the iterator.
      holder = pooled->Get();
      m_Pool.erase(pooled);
      holder->GetNode().SetActive(true);
    } else {
      holder = &CreateViewsHolder(i);
    }
    holder->ItemIndex = static_cast<int>(i);
    holder->UpdateViews(*Data[i]);
    holder->UpdateSize();
    // Row 0 lands at -173 and row 1 at -519: half a step down, then a full step per item.
    holder->GetNode().SetAnchoredPosition({0, -kRowStep * (static_cast<float>(i) + 0.5f)});
    m_Visible.push_back(*holder);
  }
}

// Clearing the indices sends every visible row to the pool, so Refresh binds them all again.
// Without it, a row whose index and kind still matched would keep showing the old item.
void CoinShopMulAdapter::SetItems(std::vector<Model> items) {
  Data = std::move(items);
  for (const Ref<CoinShopItemViewsHolder>& h : m_Visible) h->ItemIndex = -1;
  Refresh();
}

// An index past the end appends: with 5 items, index 9 inserts at 5.
void CoinShopMulAdapter::AddItemsAt(size_t index, std::vector<Model> items) {
  Data.insert(Data.begin() + static_cast<std::ptrdiff_t>(std::min(index, Data.size())), items.begin(),
              items.end());
  // SetItems takes its argument by value, so Data is moved out and back in without copying. The
  // call is needed because the items after the change have new indices.
  SetItems(std::move(Data));
}

// A count that runs past the end is cut short: with 5 items, index 3 and count 10 remove items 3
// and 4.
void CoinShopMulAdapter::RemoveItemsFrom(size_t index, size_t count) {
  if (index >= Data.size()) return;
  Data.erase(Data.begin() + static_cast<std::ptrdiff_t>(index),
             Data.begin() + static_cast<std::ptrdiff_t>(std::min(Data.size(), index + count)));
  SetItems(std::move(Data));
}

// Cells follow the order of m_Visible, which need not be top to bottom. After scrolling back from
// rows 1 to 4 to rows 0 to 3, the kept rows 1, 2, 3 come first and row 0 last.
std::vector<Ref<CellCoinShopItem>> CoinShopMulAdapter::GetCoinShopItemModelIfVisible() const {
  std::vector<Ref<CellCoinShopItem>> cells;
  for (const Ref<CoinShopItemViewsHolder>& h : m_Visible) {
    std::vector<Ref<CellCoinShopItem>> more = h->GetVisibleCellCoinShopItems();
    cells.insert(cells.end(), more.begin(), more.end());
  }
  return cells;
}

void CoinShopMulAdapter::OnadapterClicked(CoinShopItemViewsHolder& row, const CoinShopItemData& data) {
  // The index is read at the time of the tap, so a recycled row reports the item it shows now. A
  // row with index -1 fails the next check.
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
