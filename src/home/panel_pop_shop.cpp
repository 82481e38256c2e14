/*
 * Fills the shop list from the product catalogue and starts what a tapped item asks for. At each
 * opening OnInit subscribes to the store's answer, InitData sorts the catalogue into three lists,
 * and InitLoopScrollRect replaces the old rows with new, wired ones. A tap finds its cell, whose
 * item type and pay type lead to a store purchase or a rewarded video. The store's answer closes
 * the shop through the event bus, whereas a video is paid for in its own callback.
 */
#include "home/panel_pop_shop.h"

#include <any>

#include "engine/anim/tween.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/main_log.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/kit/kit_look.h"
#include "framework/ui/ui_manager.h"
#include "home/ad_quota.h"
#include "home/ads_removed.h"
#include "home/panel_get_reward.h"
#include "home/reward_video.h"
#include "home/store_purchase.h"

namespace {
// Must match the spacing of 22 that Build gives the column, since InitLoopScrollRect adds up the
// list's height with it.
constexpr float kRowSpacing = 22.f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kRemoveAdCellX = 225.f;
// Room above the removal cards for the badge on their top edge.
constexpr float kRemoveAdBadgeRoom = 50.f;
// Used by its address: registering and removing pass the same pointer, so that RemoveEvent names
// the handler that RegisterEvent added.
constexpr char kPurchaseKey = 0;

Node& NewRow(Node& parent, std::string_view name, glm::vec2 size) {
  Node& row = parent.AddChild(std::string(name));
  row.SetSize(size);
  return row;
}
}  // namespace

void PanelPopShop::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  const auto* given = dynamic_cast<const PanelPopShopData*>(data);
  _mData = given ? *given : PanelPopShopData{};
  AnalyticsHook::Send("ShowPanelPopCoinShop");
  if (!m_Wired) {
    m_Wired = true;
    BtnClose->AddListener([this] { OnBtnCloseClick(); });
  }
  auto& bus = EventManager::Instance();
  // Removing first keeps a single handler even if OnInit runs again without an OnClose in between.
  bus.RemoveEvent(events::IAP_Product, this, &kPurchaseKey);
  // Whatever the store answers, the shop makes way for the result.
  bus.RegisterEvent(events::IAP_Product, this, &kPurchaseKey,
                    [this](const EventInfo& e) { OnPurchaseSuccess(e); });
  InitData();
  InitLoopScrollRect();
}

void PanelPopShop::OnPurchaseSuccess(const EventInfo&) {
  // The answer can arrive while the shop is already on its way out; it must not be closed a second
  // time.
  if (!IsClosing()) CloseSelf();
}

void PanelPopShop::OnClose() {
  UIBase::OnClose();
  // Without this a closed shop would go on hearing store answers to purchases started elsewhere.
  EventManager::Instance().RemoveEvent(events::IAP_Product, this, &kPurchaseKey);
}

void PanelPopShop::InitData() {
  // The panel is reused, so without clearing, each opening would list the products once more.
  _giftPackIapDatas.clear(), _removeAdIapDatas.clear(), _coinIapDatas.clear();
  _iapDataDic = &DataManager::GetIapTemplates();
  for (const auto& [key, row] : *_iapDataDic) {
    auto type = ParseItemType(row->itemType);
    // A row whose item type cannot be parsed is left out of the shop.
    if (!type) continue;
    CoinShopItemData item(*type, row);
    if (*type == CoinShopItemType::RemoveAD) _removeAdIapDatas.push_back(item);
    if (*type == CoinShopItemType::Coin) _coinIapDatas.push_back(item);
    if (*type == CoinShopItemType::GiftPack) _giftPackIapDatas.push_back(item);
  }
}

std::vector<Ref<Node>> PanelPopShop::CreateShopItems() {
  std::vector<Ref<Node>> rows;
  bool ownsBeginner = LevelManager::Instance().GetPlayerData().OwnerCoinShopNewerGiftPack;
  for (const CoinShopItemData& item : _giftPackIapDatas) {
    // An owner of the beginner pack no longer sees it; other gift packs stay on sale.
    if (ownsBeginner && item.IapData->name == kBeginnerPackName) continue;
    Node& row = NewRow(*ItemParent, "ShopGiftpackdItem", {900.f, 460.f});
    CellCoinShopItem::BuildGiftPack(row, 0, 0).SetData(item);
    rows.emplace_back(row);
  }
  if (!AdsRemoved()) {
    // Removal offers stand two to a row. Three offers give the rows (0, 1) and (2, empty), where
    // the empty right cell gets a default item.
    for (size_t i = 0; i < _removeAdIapDatas.size(); i += 2) {
      Node& row = NewRow(*ItemParent, "ShopRemoveIdItem", {900.f, 330.f + kRemoveAdBadgeRoom});
      // The row is 380 high for cards of 330. Moving them down by 25 puts the whole 50 of spare
      // room above them.
      float y = -kRemoveAdBadgeRoom / 2.f;
      CellCoinShopItem::BuildRemoveAd(row, -kRemoveAdCellX, y).SetData(_removeAdIapDatas[i]);
      CoinShopItemData right =
          i + 1 < _removeAdIapDatas.size() ? _removeAdIapDatas[i + 1] : CoinShopItemData{};
      CellCoinShopItem::BuildRemoveAd(row, kRemoveAdCellX, y).SetData(right);
      rows.emplace_back(row);
    }
  }
  for (const CoinShopItemData& item : _coinIapDatas) {
    Node& row = NewRow(*ItemParent, "ShopCoinItem", {900.f, 170.f});
    CellCoinShopItem::BuildCoin(row, 0, 0).SetData(item);
    rows.emplace_back(row);
  }
  return rows;
}

void PanelPopShop::InitLoopScrollRect() {
  for (Ref<Node>& row : m_Rows)
    if (row) row->Destroy();
  m_Rows = CreateShopItems();
  ContantCount = static_cast<int>(m_Rows.size()) - 1;
  float height = 0.f;
  for (size_t i = 0; i < m_Rows.size(); ++i) {
    // Spacing goes before each row but the first: a gift row of 460 and two coin rows of 170 give
    // 460 + 192 + 192 = 844, before the fade is added.
    height += m_Rows[i]->RectSize().y + (i ? kRowSpacing : 0.f);
    WireRow(*m_Rows[i], static_cast<int>(i));
  }
  // Half a faded edge of room above the first row and below the last, so
  // that a row at rest is hardly faded.
  height += kit::look::kListFade;
  ItemParent->SetSize({ItemParent->RectSize().x, height});
  // The list slides into place from below its resting point.
  ItemParent->SetAnchoredPosition({0.f, -200.f});
  // OutBack runs a little past the resting point and then settles on it.
  tween::AnchorMoveY(*ItemParent, 0.f, kSlideSeconds).Ease(Ease::OutBack);
}

void PanelPopShop::WireRow(Node& row, int index) {
  for (ButtonTouchEffect* button : row.GetAllInChildren<ButtonTouchEffect>(true)) {
    const std::string& name = button->GetNode().Name();
    // Buying hangs on these two node names; a buy button renamed in the cell layout would silently
    // stop working.
    if (name != "Btn" && name != "BtnPrice") continue;
    // The listener holds a Ref, so a tap does nothing once the cell is gone.
    Ref<CellCoinShopItem> cell(button->GetNode().GetInParent<CellCoinShopItem>());
    button->AddListener([this, cell, index] {
      if (cell) OnCoinShopItemClick(*cell, index);
    });
  }
}

// Collected anew at each call. The pointers own nothing and go stale when the next opening
// destroys the rows.
std::vector<CellCoinShopItem*> PanelPopShop::Cells() const {
  std::vector<CellCoinShopItem*> cells;
  for (const Ref<Node>& row : m_Rows)
    if (row)
      for (CellCoinShopItem* cell : row->GetAllInChildren<CellCoinShopItem>(true)) cells.push_back(cell);
  return cells;
}

void PanelPopShop::OnCoinShopItemClick(CellCoinShopItem& cell, int /*index*/) {
  const CoinShopItemData& item = cell.ItemData();
  switch (item.ItemType) {
    // Leaves before IapData is touched, because the buying methods below read it without a check.
    case CoinShopItemType::None:
      MainLog::LogError(std::string("PanelPopCoinShop"), "OnCoinShopItemClick", "null");
      return;
    case CoinShopItemType::RemoveAD:
    case CoinShopItemType::GiftPack:
      return OnBuyGiftPackProduct(item);
    case CoinShopItemType::Coin:
      return OnBuyCoinProduct(item);
  }
}

void PanelPopShop::OnBuyGiftPackProduct(const CoinShopItemData& item) {
  InitiatePurchase(item.IapData->productId, item.IapData->note);
  AnalyticsHook::Send("ClickShopProduct", {{"param", item.IapData->name}});
}

void PanelPopShop::OnBuyCoinProduct(const CoinShopItemData& item) {
  // The pay type picks between the store and a video. Any other value starts neither, though the
  // click is still reported.
  auto pay = ParsePayType(item.IapData->payType);
  if (pay == CoinShopItemPayType::Shop) GainCoinByMonetary(item);
  if (pay == CoinShopItemPayType::RewardAD) GainCoinByRewardAD(item);
  AnalyticsHook::Send("ClickShopProduct", {{"param", item.IapData->name}});
}

void PanelPopShop::GainCoinByMonetary(const CoinShopItemData& item) {
  InitiatePurchase(item.IapData->productId, item.IapData->note);
}

void PanelPopShop::GainCoinByRewardAD(const CoinShopItemData& item) {
  // The stored day must be today and a video must be left: from a count of 3, three paid videos
  // lead to 0 and the fourth tap returns here. This method does not renew the count for a new day.
  if (StatusManager::AdDayOfYear() != LocalDayOfYear() || StatusManager::AdCoinNum() <= 0) return;
  // Read before the video starts, as the item belongs to a cell that may be gone when the callback
  // runs. An empty itemNum gives 0 coins.
  int coins = item.IapData->itemNum.empty() ? 0 : item.IapData->itemNum[kVideoCoinsIndex];
  // A Ref instead of a plain this, since the video may outlast the shop; the callback tests it
  // before closing.
  Ref<PanelPopShop> self(*this);
  ShowRewardedAd("ShopDiamond", [self, coins](bool earned) {
    if (!earned) {
      UIManager::Instance().ShowToast(kVideoUnavailable);
      return;
    }
    // Paid whether or not the shop is still there.
    StatusManager::SetAdCoinNum(StatusManager::AdCoinNum() - 1);
    AnalyticsHook::Send("AdGetDiamond");
    if (self && !self->IsClosing()) self->CloseSelf();
    SendCoins(coins, glm::vec3(0.f));
    LevelManager::Instance().AddDiamond(coins, ResourceType::eVideo, ResourceCart::Shop, true, true, false);
  });
}

void PanelPopShop::OnBtnCloseClick() {
  AnalyticsHook::Send("ClosePanelPopCoinShop");
  CloseSelf();
}
