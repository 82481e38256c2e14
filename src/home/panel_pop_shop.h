#pragma once
// The shop: gift packs, the removal of ads (while ads run) and coin packs
// from the product catalogue, and 100 coins for a rewarded video three times
// a day. It only starts purchases; it closes on any store answer, and the
// purchase grant and result dialogs take over from there.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/btn_diamond.h"
#include "home/btn_life.h"
#include "home/cell_coin_shop_item.h"

class PanelPopShopData : public IUIData {
 public:
  int OpenPanelType = 0;
};

class PanelPopShop : public UIBase {
 public:
  static constexpr int kVideoCoinsIndex = 0;

  Ref<ButtonTouchEffect> BtnClose;
  Ref<Node> ItemParent;  // the rows, top to bottom; it is what scrolls
  Ref<::BtnDiamond> BtnDiamond;
  Ref<::BtnLife> BtnLife;

  void Build(Node& root) override;

  // The rows as built at the last opening (for tests and the driver).
  int RowCount() const { return static_cast<int>(m_Rows.size()); }
  std::vector<CellCoinShopItem*> Cells() const;

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void InitData();
  std::vector<Ref<Node>> CreateShopItems();
  void InitLoopScrollRect();
  void WireRow(Node& row, int index);
  void OnCoinShopItemClick(CellCoinShopItem& cell, int index);
  void OnBuyGiftPackProduct(const CoinShopItemData& item);
  void OnBuyCoinProduct(const CoinShopItemData& item);
  void GainCoinByMonetary(const CoinShopItemData& item);
  void GainCoinByRewardAD(const CoinShopItemData& item);
  void OnPurchaseSuccess(const EventInfo& e);
  void OnBtnCloseClick();

  PanelPopShopData _mData;
  const DataManager::IapTemplates* _iapDataDic = nullptr;
  std::vector<CoinShopItemData> _giftPackIapDatas, _removeAdIapDatas, _coinIapDatas;
  std::vector<Ref<Node>> m_Rows;
  int ContantCount = 0;
  bool m_Wired = false;
};
