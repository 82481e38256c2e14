#pragma once
// The fish-bank dialog: the bank's balance, its help page and the buy
// button that cashes it in from 30 coins. Nothing in the game supplies its
// bank record and its two products, so whoever would show it hands them to
// Supply first; without all three it refuses to open.
#include <optional>
#include <vector>

#include "aquarium/fish_bank_data.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/data_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PanelPopFishBankData : public IUIData {};

// What the dialog draws and sells.
struct FishBankStock {
  FishBankData bank;
  IapTemplate iap30, iap50;
};

class PanelPopFishBank : public UIBase {
 public:
  static constexpr int kTake = 30, kFull = 50;

  Ref<Node> RectBank, RectHelp, p_glitter_bank_Variant;
  Ref<Image> ProgressDiamond, ImgFishBank;
  std::string SprFishBankOpen = "icons/coin_pile", SprFishBankClose = "icons/coin_sack";
  Ref<Text> TextDiamond, TextBuy;
  Ref<ButtonTouchEffect> BtnPay, BtnHelp, BtnOk, BtnClose, Btn;

  static void Supply(std::optional<FishBankStock> stock) { Stock() = std::move(stock); }
  // Opens the dialog when its record and products are there; false otherwise.
  static bool Open();

  void Build(Node& root) override;
  void OnClickBackgroundButton() override;

  int BankDiamond() const { return _bankDiamond; }
  bool HelpOpen() const { return _helpOpen; }
  const IapTemplate& ShownProduct() const { return _bankDiamond >= kFull ? _iapData_50 : _iapData_30; }
  void OnBtnHelpClick();
  void OnCloseHelpUI();
  void OnBtnBankPayClick();

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override {}
  void OnClose() override {}

 private:
  static std::optional<FishBankStock>& Stock();
  void OnDrawBankUI();
  void OnDrawHelpUI();
  void OnBtnCloseClick();
  static void StopTween(tween::Tween& t);

  FishBankData _fishBankData;
  DataManager::IapTemplates _iapDataList;
  IapTemplate _iapData_30, _iapData_50;
  int _bankDiamond = 0;
  tween::Tween _helpOpenTweener, _helpCloseTweener;
  bool _helpOpen = false;
  bool _wired = false;
};
