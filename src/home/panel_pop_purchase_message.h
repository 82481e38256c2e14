#pragma once
// The result of a store purchase: "Completed!" and, on continue, the reward
// grid of what was bought; or "Purchase Failed". Opened by the purchase
// grant 0.4 s after the store's answer.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/iap_template.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PanelPopPurchaseMessageData : public IUIData {
 public:
  bool Success = false;
  std::string IapID;
};

class PanelPopPurchaseMessage : public UIBase {
 public:
  Ref<Node> SuccessObj, FailObj;
  // Both titles are the ribbon's text: the outcome stands there once.
  Ref<Text> TextSuccessTitle, TextFailTitle, FailText;
  Ref<ButtonTouchEffect> BtnSuccessContinue, BtnFailContinue;
  Ref<Image> ImgProduct;

  void Build(Node& root) override;
  // The grant's hook: opens this dialog for a store answer.
  static void Show(bool success, const std::string& productId);

  const PanelPopPurchaseMessageData& mData() const { return _PrivateData; }

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void InitUI();
  void OnBtnCloseClick();

  PanelPopPurchaseMessageData _PrivateData;
  std::shared_ptr<IapTemplate> _iapData;
  bool m_Wired = false;
};
