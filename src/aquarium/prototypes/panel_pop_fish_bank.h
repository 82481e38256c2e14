#pragma once
// The fish bank's dialog: the bank's balance, a help page, and a buy button
// that cashes the bank in for a store product from 30 coins on (50 fills
// it). Only the piggy-bank button opens it, and only with its record and
// both products in the open data: without them it shows nothing and closes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aquarium/fish_bank_data.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/iap_template.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

struct PanelPopFishBankData : IUIData {
  std::optional<FishBankData> bank;
  std::optional<IapTemplate> product30;
  std::optional<IapTemplate> product50;
};

class PanelPopFishBank : public UIBase {
 public:
  static constexpr int kTakeFrom = 30;
  static constexpr int kFull = 50;

  FishBankData _fishBankData;
  std::vector<std::pair<std::string, std::shared_ptr<IapTemplate>>> _iapDataList;
  IapTemplate _iapData_30;
  IapTemplate _iapData_50;
  int _bankDiamond = 0;
  tween::Tween _helpOpenTweener, _helpCloseTweener;
  bool _helpOpen = false;

  Ref<Node> RectBank, RectHelp, ProgressDiamond, p_glitter_bank_Variant;
  Ref<Image> ImgFishBank, ProgressFill;
  // The bank's picture below 30 coins, and from 30 on.
  std::string SprFishBankClose = "icons/fish_bank_closed";
  std::string SprFishBankOpen = "icons/fish_bank_open";
  Ref<Text> TextDiamond, TextBuy;
  // Labels whose words are the layout's own.
  Ref<Text> TextTitle, TextBank, TextCollect, TextCollectInfo, TextNormal, TextHard, TextOk;
  Ref<ButtonTouchEffect> BtnPay, BtnHelp, BtnOk, BtnClose, Btn;

  void Build(Node& root) override;
  // The product the buy button sells at the shown balance.
  const IapTemplate& ProductShown() const { return _bankDiamond >= kFull ? _iapData_50 : _iapData_30; }
  float HelpBarSize() const;

  void OnBtnHelpClick();
  void OnCloseHelpUI();
  void OnBtnBankPayClick();

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override {}
  void OnClose() override {}

 private:
  void OnDrawBankUI();
  void OnDrawHelpUI();
  bool m_Wired = false;
};
