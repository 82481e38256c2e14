#pragma once
// The coin-fly dialog: where no coin counter is on screen (a level, over
// other dialogs) it shows its own for a moment, flies the coins of a
// CoinFlyData into it and closes 2.4 s after opening. Openers grant the coins
// first and may wait for the close with the onCloseed callback:
//   UIManager::Instance().ShowUI<PanelRewardFly>(CoinFlyData(coins, world), {.onCloseed = {owner, next}});
#include "framework/ui/ui_base.h"
#include "home/btn_diamond.h"
#include "home/coin_fly_data.h"

class PanelRewardFly : public UIBase {
 public:
  static constexpr float kStartDelay = 0.2f;
  static constexpr float kStayTime = 2.2f;

  Ref<::BtnDiamond> BtnDiamond;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void ChangeDiamondStatus(bool show);
  void DelayDispareDiamond(float seconds);
};
