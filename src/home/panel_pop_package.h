#pragma once
// The two offers: the beginner bundle and the removal of ads, each one
// product cell with its buy button. The pop-up queue opens them after a won
// level (and then waits for the purchase to finish), the home screen from its
// buttons. Any store answer closes them.
#include <memory>
#include <string>

#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/cell_coin_shop_item.h"

class PanelPopPackage : public UIBase {
 public:
  std::string PackageNaem;  // the catalogue name sold
  Ref<ButtonTouchEffect> CloseBtn, ContinueBtn, PriceBtn;
  Ref<CellCoinShopItem> Item;

  void OnDestroy() override;

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void InitUI();
  void PriceBtnClick();
  void OnBtnCloseClick();

  std::shared_ptr<IapTemplate> _iapData;
  CoinShopItemData data;
  bool m_Wired = false;
};

class PanelPopPackageNewPlayer : public PanelPopPackage {
 public:
  void Build(Node& root) override;
};

class PanelPopPackageRemoveAds : public PanelPopPackage {
 public:
  void Build(Node& root) override;
};
