/*
 * Runs a pop-up that sells one catalogue product. InitUI finds the product's row by PackageNaem
 * and fills the item cell, and the price button starts the purchase. The dialog closes on a store
 * event or by its buttons; only the buttons also move the pop-up queue on.
 */
#include "home/panel_pop_package.h"

#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "home/store_purchase.h"

namespace {
constexpr char kPurchaseKey = 0;

// Searches by the row's name, not the map key; with no match the cell stays unfilled and the price
// button does nothing.
std::shared_ptr<IapTemplate> RowOfName(const std::string& name) {
  for (const auto& [key, row] : DataManager::GetIapTemplates())
    if (row->name == name) return row;
  return nullptr;
}
}  // namespace

void PanelPopPackage::OnInit(const IUIData* openData) {
  UIBase::OnInit(openData);
  if (!m_Wired) {
    m_Wired = true;
    CloseBtn->AddListener([this] { OnBtnCloseClick(); });
    if (ContinueBtn) ContinueBtn->AddListener([this] { OnBtnCloseClick(); });
    PriceBtn->AddListener([this] { PriceBtnClick(); });
  }
  auto& bus = EventManager::Instance();
  bus.RemoveEvent(events::IAP_Product, this, &kPurchaseKey);
  bus.RegisterEvent(events::IAP_Product, this, &kPurchaseKey, [this](const EventInfo&) {
    if (!IsClosing()) CloseSelf();
  });
  InitUI();
}

void PanelPopPackage::InitUI() {
  _iapData = RowOfName(PackageNaem);
  if (!_iapData) return;
  // An item type that can't be parsed becomes None.
  data = CoinShopItemData(ParseItemType(_iapData->itemType).value_or(CoinShopItemType::None), _iapData);
  Item->SetData(data);
}

void PanelPopPackage::PriceBtnClick() {
  if (!_iapData) return;
  InitiatePurchase(_iapData->productId, _iapData->note);
  AnalyticsHook::Send("ClickShopProduct", {{"param", _iapData->name}});
}

void PanelPopPackage::OnBtnCloseClick() {
  AutoPopUIManager& queue = AutoPopUIManager::Instance();
  // Cleared before the check, so the queue no longer waits for a purchase.
  queue.IsNeedCheckPurchaseFinish = false;
  queue.CheckAutoPop();
  CloseSelf();
}

void PanelPopPackage::OnClose() {
  UIBase::OnClose();
  EventManager::Instance().RemoveEvent(events::IAP_Product, this, &kPurchaseKey);
}

void PanelPopPackage::OnDestroy() {
  // Covers destruction without a close, and touches the bus only if it still exists.
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(events::IAP_Product, this, &kPurchaseKey);
  UIBase::OnDestroy();
}
