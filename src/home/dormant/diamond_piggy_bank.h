#pragma once
// A button that shows the fish bank's balance ("Full" at 50) and opens the
// bank's dialog. Nothing in this build places it or raises the event that
// updates it; whoever places it gives it the bank record and the products.
#include <optional>

#include "aquarium/prototypes/panel_pop_fish_bank.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/ui/button_touch_effect.h"

class DiamondPiggyBank : public Component {
 public:
  FishBankData _fishBakData;
  std::optional<IapTemplate> product30, product50;
  Ref<Node> Content;
  Ref<Text> TextDiamond;
  Ref<Image> ImgDiamond, ImgStore, ImgDraw, ImgHint;
  Ref<ButtonTouchEffect> Btn;

  static DiamondPiggyBank& Build(Node& parent);
  void InitEvent();
  void InitData() {}
  void InitUI() { RefreshDiamondUI(false); }
  void OnBtnFishBankClick();
  void RefreshDiamondUI(bool useAni);

  void OnCreate() override { InitEvent(); }
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool m_Listening = false;
};
