#pragma once
// The piggy-bank button: the fish bank's balance, "Full" at 50, and the
// cash-in pictures from 30; a tap opens the fish-bank dialog. Built by
// Build; nothing places it or hands it a record. Without a record it shows
// an empty bank.
#include <optional>

#include "aquarium/fish_bank_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

class DiamondPiggyBank : public Component {
 public:
  std::optional<FishBankData> _fishBakData;
  Ref<Node> Content;
  Ref<Text> TextDiamond;
  Ref<Image> ImgDiamond, ImgStore, ImgDraw, ImgHint;
  Ref<ButtonTouchEffect> Btn;

  static DiamondPiggyBank& Build(Node& parent, float x, float y);

  void InitData() {}
  void InitUI() { RefreshDiamondUI(false); }
  void OnBtnFishBankClick();
  void RefreshDiamondUI(bool useAni);

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int Balance() const { return _fishBakData ? _fishBakData->Diamond : 0; }
  void ShowBalance(int b);
  bool _listening = false;
  tween::Tween _roll;
};
