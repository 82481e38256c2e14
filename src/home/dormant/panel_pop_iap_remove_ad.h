#pragma once
// A small prompt that invites the player to the shop: however it is left,
// it opens the shop's coin page. Nothing opens it in this build.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PanelPopIAPRemoveAd : public UIBase {
 public:
  Ref<Image> DialogBg;
  Ref<Text> TextTitle, Tip, BtnText;
  Ref<ButtonTouchEffect> CloseBtn, Btn;

  void Build(Node& root) override;
  void BtnClick();
  void OnClickBackgroundButton() override { BtnClick(); }

 protected:
  void OnInit(const IUIData* data) override;

 private:
  bool m_Wired = false;
};
