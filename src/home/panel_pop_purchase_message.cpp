/*
 * Shows how a store purchase ended and decides what opens next. Show packs the outcome into
 * open-data, OnInit copies it and looks up the product, and InitUI picks the success or the
 * failure group. On continue, a success leads to the reward grid with the same product id, while a
 * failure resumes the pop-up queue if that was waiting for the purchase.
 */
#include "home/panel_pop_purchase_message.h"

#include "framework/data/data_manager.h"
#include "framework/media/assets_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_purchase_get_reward.h"

void PanelPopPurchaseMessage::Show(bool success, const std::string& productId) {
  PanelPopPurchaseMessageData data;
  data.Success = success;
  data.IapID = productId;
  UIManager::Instance().ShowUI<PanelPopPurchaseMessage>(data);
}

void PanelPopPurchaseMessage::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!m_Wired) {
    m_Wired = true;
    BtnSuccessContinue->AddListener([this] { OnBtnCloseClick(); });
    BtnFailContinue->AddListener([this] { OnBtnCloseClick(); });
  }
  const auto* given = dynamic_cast<const PanelPopPurchaseMessageData*>(data);
  // Data of another type, or none, gives the defaults: a failed purchase with an empty id.
  _PrivateData = given ? *given : PanelPopPurchaseMessageData{};
  _iapData = DataManager::FindByProductId(_PrivateData.IapID);
  InitUI();
}

void PanelPopPurchaseMessage::InitUI() {
  if (_iapData) {
    ImgProduct->SetSprite(AssetsManager::Instance().GetShopItemSprite(_iapData->name));
    ImgProduct->SetNativeSize();
  }
  // Build points both titles at one text, so writing both would leave just the later one.
  if (_PrivateData.Success)
    TextSuccessTitle->SetText("Completed!");
  else
    TextFailTitle->SetText("Purchase Failed");
  SuccessObj->SetActive(_PrivateData.Success);
  FailObj->SetActive(!_PrivateData.Success);
}

void PanelPopPurchaseMessage::OnBtnCloseClick() {
  CloseSelf();
  if (_PrivateData.Success) {
    PanelPurchaseGetRewardData next;
    next.IapID = _PrivateData.IapID;
    UIManager::Instance().ShowUI<PanelPurchaseGetReward>(next);
    return;
  }
  // A purchase that failed from a queued offer has no reward grid to go on
  // with the queue: the queue goes on from here.
  AutoPopUIManager& queue = AutoPopUIManager::Instance();
  if (!queue.IsNeedCheckPurchaseFinish) return;
  // Cleared before the call, so that CheckAutoPop already finds the wait over.
  queue.IsNeedCheckPurchaseFinish = false;
  queue.CheckAutoPop();
}
