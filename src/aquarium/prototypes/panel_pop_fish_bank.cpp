/*
 * Shows the bank's balance and sells the product that matches it. OnInit checks and copies the
 * open data, wires the buttons and draws both pages from the copy. The help page scales in and out
 * over the bank page, with one flag and two tweens keeping opening and closing apart. Paying
 * starts the purchase and closes the dialog.
 */
#include "aquarium/prototypes/panel_pop_fish_bank.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "framework/core/analytics_hook.h"
#include "framework/data/data_manager.h"
#include "framework/media/audio_manager.h"
#include "services/purchase/purchase_manager.h"

namespace {
constexpr float kHelpSeconds = 0.3f;
constexpr glm::vec4 kGreyShadow{0x7F / 255.f, 0x7E / 255.f, 0x7E / 255.f, 1.f};
constexpr glm::vec4 kGreenShadow{0x52 / 255.f, 0xA9 / 255.f, 0x31 / 255.f, 1.f};
constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.55f, 1.f};
}  // namespace

void PanelPopFishBank::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // The cast gives null for missing data as well as for another type, so one check covers both.
  auto* open = dynamic_cast<const PanelPopFishBankData*>(data);
  // The bank needs its record and both products to draw and to sell.
  if (!open || !open->bank || !open->product30 || !open->product50) {
    logging::Error("PanelPopFishBank needs the bank record and its two products");
    CloseSelf();
    return;
  }
  _fishBankData = *open->bank;
  _iapData_30 = *open->product30;
  _iapData_50 = *open->product50;
  // Listeners are added once per panel; a repeated OnInit would otherwise make each click act
  // twice.
  if (!m_Wired) {
    m_Wired = true;
    BtnHelp->AddListener([this] { OnBtnHelpClick(); });
    BtnOk->AddListener([this] {
      AnalyticsHook::Send("CloseFishBankHelp");
      OnCloseHelpUI();
    });
    BtnPay->AddListener([this] { OnBtnBankPayClick(); });
    for (const Ref<ButtonTouchEffect>& close : {BtnClose, Btn})
      close->AddListener([this] {
        AnalyticsHook::Send("CloseFishBankPanel");
        CloseSelf();
      });
  }
  AnalyticsHook::Send("ShowFishBankPanel");
  _bankDiamond = _fishBankData.Diamond;
  _iapDataList = DataManager::GetIapTemplates();
  _helpOpen = false;
  OnDrawHelpUI();
  OnDrawBankUI();
  // The page starts at scale zero, from which the opening tween grows it.
  RectHelp->localScale = glm::vec3(0.f);
  RectHelp->SetActive(false);
  RectBank->SetActive(true);
}

float PanelPopFishBank::HelpBarSize() const {
  // Rounds to hundredths: 33 of 50 gives 0.66. The result can pass 1, as 60 gives 1.2, so the
  // caller clamps it.
  return std::round(static_cast<float>(_bankDiamond) / kFull * 100.f) / 100.f;
}

void PanelPopFishBank::OnDrawHelpUI() { ProgressFill->SetFillAmount(std::clamp(HelpBarSize(), 0.f, 1.f)); }

void PanelPopFishBank::OnDrawBankUI() {
  // At 29 the bank is closed and the button grey; at 30 it opens, glitters and lights the button.
  bool take = _bankDiamond >= kTakeFrom;
  ImgFishBank->SetSprite(take ? SprFishBankOpen : SprFishBankClose);
  p_glitter_bank_Variant->SetActive(take);
  BtnPay->GetNode().Get<Image>()->SetColor(take ? glm::vec4(1.f) : kGrey);
  TextBuy->SetShadow(take ? kGreenShadow : kGreyShadow, {0.f, -4.f});
  TextDiamond->SetText(std::to_string(_bankDiamond));
  TextBuy->SetText(fmt::format("$ {}", ProductShown().price));
}

void PanelPopFishBank::OnBtnHelpClick() {
  AnalyticsHook::Send("ShowFishBankHelp");
  RectHelp->SetActive(true);
  // A second click on the help button closes the page.
  if (_helpOpen) {
    OnCloseHelpUI();
    return;
  }
  _helpOpen = true;
  // A closing tween left running would hide the page at its end, after it had been reopened.
  _helpCloseTweener.Stop();
  _helpCloseTweener = {};
  _helpOpenTweener = tween::Scale(*RectHelp, 1.f, kHelpSeconds).Ease(Ease::OutQuad).OnComplete(*this, [this] {
    RectHelp->localScale = glm::vec3(1.f);
  });
}

void PanelPopFishBank::OnCloseHelpUI() {
  // Nothing to close, so no second closing tween is started.
  if (!_helpOpen) return;
  _helpOpen = false;
  _helpOpenTweener.Stop();
  _helpOpenTweener = {};
  _helpCloseTweener =
      tween::Scale(*RectHelp, 0.f, kHelpSeconds).Ease(Ease::OutQuad).OnComplete(*this, [this] {
        RectHelp->localScale = glm::vec3(0.f);
        RectHelp->SetActive(false);
      });
}

void PanelPopFishBank::OnBtnBankPayClick() {
  AnalyticsHook::Send("ClickPayFishBank", {{"param", std::to_string(_bankDiamond)}});
  // The grey button still takes clicks: they are reported above, then stop here.
  if (_bankDiamond < kTakeFrom) return;
  // From 50 coins on this is the larger product, below that the 30 one.
  const IapTemplate& product = ProductShown();
  PurchaseManager::InitiatePurchase(product.productId, product.note);
  CloseSelf();
}
