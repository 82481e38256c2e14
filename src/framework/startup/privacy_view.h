#pragma once
// The first-start notice of the privacy policy and the terms. The boot
// opens it when the service layer asks, with the flow's continuation as its
// closed callback; Continue closes it.
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PrivacyView : public UIBase {
 public:
  Ref<ButtonTouchEffect> ContinueBtn;
  Ref<ButtonTouchEffect> BtnPrivacy;
  Ref<ButtonTouchEffect> BtnTerms;
  std::function<void()> callback;

  void Build(Node& root) override;
  void OnStart() override;

 private:
  void OnContinueBtnClick();
  void OnBtnPrivacyClick();
  void OnBtnTermsClick();
};
