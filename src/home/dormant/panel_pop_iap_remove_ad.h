#pragma once
// The remove-ads prompt: a small dialog that, however it is left, sends the
// player on to the shop's coin page. Nothing in the game opens it.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/multifunction_button.h"
#include "framework/ui/ui_base.h"

class PanelPopIAPRemoveAd : public UIBase {
 public:
  Ref<Image> DialogBg;
  Ref<Text> TextTitle, Tip, BtnText;
  Ref<MultifunctionButton> CloseBtn, Btn;

  void Build(Node& root) override;
  void OnClickBackgroundButton() override { BtnClick(); }
  void BtnClick();

 protected:
  void OnInit(const IUIData* data) override;

 private:
  bool m_Wired = false;
};
