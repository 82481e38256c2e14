#pragma once
// Sells a pack of three of one power-up for coins when the player taps one
// whose count is zero. Opened by the booster buttons of the start and retry
// dialogs and by the level's power-up buttons; not enough coins opens the
// coin shop on top and keeps this dialog open.
#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/prop_type.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "levelplay/exit_guard.h"

class BtnDiamond;

class PanelPopGetPropData : public IUIData {
 public:
  PanelPopGetPropData() = default;
  explicit PanelPopGetPropData(PropType type) : CurPropType(type) {}
  PropType CurPropType = PropType::None;
  // Run at close with the purchase result, when set.
  std::function<void(bool)> CloseAction;
  bool Difficulty = false;
};

class PanelPopGetProp : public UIBase {
 public:
  static constexpr int kPackSize = 3;

  Ref<::BtnDiamond> BtnDiamond;
  Ref<Text> Title, TextBuyPropsNum, TextDiamondNum;
  Ref<Image> PropsIcon;
  Ref<ButtonTouchEffect> BtnClose, BtnBuy;

  void Build(Node& root) override;

  void ClickPlayBuyButton();
  void ClickCloseButton();
  // The price of one, from the exchange table; 0 for a type it lacks.
  static int PriceOfOne(PropType type);
  static bool CanSetNativeSize(PropType type);

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void InitUI();
  void InitLangue();
  void UpdataPropDate(PropType type, int count);

  PanelPopGetPropData _data;
  int _spendDiamond = 0;
  bool _buySuccess = false;
  ExitGuard m_Exits;
  bool m_Wired = false;
  glm::vec2 m_IconSize{0.f};  // the template's size of a power-up's icon
};
