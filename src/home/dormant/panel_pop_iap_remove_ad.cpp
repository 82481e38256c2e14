/*
 * Reports the prompt's opening to analytics, then routes both buttons and the background tap
 * through one handler that opens the shop at its coin page and closes the prompt.
 */
#include "home/dormant/panel_pop_iap_remove_ad.h"

#include "framework/core/analytics_hook.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_pop_shop.h"

namespace {
constexpr int kCoinPage = 1;
}

void PanelPopIAPRemoveAd::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  AnalyticsHook::Send("PanelPopRemoveAdShow");
  // A second OnInit would otherwise add the listeners again, and one tap would run BtnClick twice.
  if (m_Wired) return;
  m_Wired = true;
  Btn->AddListener([this] { BtnClick(); });
  CloseBtn->AddListener([this] { BtnClick(); });
}

void PanelPopIAPRemoveAd::BtnClick() {
  AnalyticsHook::Send("ClickRemoveAdOK");
  PanelPopShopData shop;
  shop.OpenPanelType = kCoinPage;
  UIManager::Instance().ShowUI<PanelPopShop>(shop);
  CloseSelf();
}
