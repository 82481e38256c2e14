#include "home/dormant/panel_pop_iap_remove_ad.h"

#include "framework/core/analytics_hook.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_pop_shop.h"

void PanelPopIAPRemoveAd::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  AnalyticsHook::Send("PanelPopRemoveAdShow");
  if (m_Wired) return;
  m_Wired = true;
  Btn->AddListener([this] { BtnClick(); });
  CloseBtn->AddListener([this] { BtnClick(); });
}

void PanelPopIAPRemoveAd::BtnClick() {
  AnalyticsHook::Send("ClickRemoveAdOK");
  PanelPopShopData shop;
  shop.OpenPanelType = static_cast<int>(OpenPanelType::Coin);
  UIManager::Instance().ShowUI<PanelPopShop>(shop);
  CloseSelf();
}

void PanelPopIAPRemoveAd::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "No ads", .height = 760});
  m_Content = frame.content;
  TextTitle = frame.title;
  DialogBg = frame.body->Get<Image>();
  CloseBtn = frame.close->GetNode().GetOrAdd<MultifunctionButton>();
  kit::Icon(*frame.body, "icons/no_ads", {.size = 220, .y = 140});
  Tip = kit::Label(*frame.body, "Play without breaks: see the offers in the shop.",
                   {.y = -60, .box = {760, 130}});
  auto btn = kit::Button(*frame.body, "Btn", {.label = "Shop", .y = -230});
  Btn = btn->GetNode().GetOrAdd<MultifunctionButton>();
  BtnText = btn->GetNode().GetInChildren<Text>(true);
}
