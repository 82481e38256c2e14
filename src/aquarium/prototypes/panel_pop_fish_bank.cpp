#include "aquarium/prototypes/panel_pop_fish_bank.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/text_markup.h"
#include "framework/core/analytics_hook.h"
#include "framework/data/data_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/store_purchase.h"

namespace {
constexpr float kHelpSeconds = 0.3f;
constexpr const char* kGreyShadow = "#7F7E7E";
constexpr const char* kGreenShadow = "#52A931";
constexpr glm::vec2 kShadowOffset{0.f, -4.f};

void Click() { AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click); }

glm::vec4 Hex(const char* hex) {
  glm::vec4 c{1.f};
  ui::ParseHexColor(hex, c);
  c.a = 1.f;
  return c;
}
}  // namespace

std::optional<FishBankStock>& PanelPopFishBank::Stock() {
  static std::optional<FishBankStock> stock;
  return stock;
}

bool PanelPopFishBank::Open() {
  if (!Stock()) {
    logging::Warn("the fish bank has no record or products to show");
    return false;
  }
  UIManager::Instance().ShowUI<PanelPopFishBank>();
  return true;
}

void PanelPopFishBank::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!Stock()) return CloseSelf();
  if (!_wired) {
    _wired = true;
    BtnHelp->AddListener([this] { OnBtnHelpClick(); });
    BtnOk->AddListener([this] {
      Click();
      AnalyticsHook::Send("CloseFishBankHelp");
      OnCloseHelpUI();
    });
    BtnPay->AddListener([this] { OnBtnBankPayClick(); });
    BtnClose->AddListener([this] { OnBtnCloseClick(); });
    Btn->AddListener([this] { OnBtnCloseClick(); });
  }
  AnalyticsHook::Send("ShowFishBankPanel");
  _fishBankData = Stock()->bank;
  _iapData_30 = Stock()->iap30;
  _iapData_50 = Stock()->iap50;
  _bankDiamond = _fishBankData.Diamond;
  _iapDataList = DataManager::GetIapTemplates();
  _helpOpen = false;
  OnDrawHelpUI();
  OnDrawBankUI();
  RectHelp->localScale = glm::vec3(0.f);
  RectHelp->SetActive(false);
  RectBank->SetActive(true);
}

void PanelPopFishBank::OnClickBackgroundButton() { OnBtnCloseClick(); }

void PanelPopFishBank::OnBtnCloseClick() {
  Click();
  AnalyticsHook::Send("CloseFishBankPanel");
  CloseSelf();
}

void PanelPopFishBank::OnDrawBankUI() {
  bool take = _bankDiamond >= kTake;
  ImgFishBank->SetSprite(take ? SprFishBankOpen : SprFishBankClose);
  p_glitter_bank_Variant->SetActive(take);
  // The effect factor greys the button below the take line.
  BtnPay->GetNode().GetInChildren<Image>()->SetGrey(!take);
  TextBuy->SetShadow(Hex(take ? kGreenShadow : kGreyShadow), kShadowOffset);
  TextDiamond->SetText(std::to_string(_bankDiamond));
  TextBuy->SetText("$ " + fmt::format("{}", ShownProduct().price));
}

void PanelPopFishBank::OnDrawHelpUI() {
  float size = std::round(static_cast<float>(_bankDiamond) / kFull * 100.f) / 100.f;
  ProgressDiamond->SetFillAmount(std::min(size, 1.f));
}

void PanelPopFishBank::StopTween(tween::Tween& t) {
  t.Pause();
  t.Stop();
  t = {};
}

void PanelPopFishBank::OnBtnHelpClick() {
  Click();
  AnalyticsHook::Send("ShowFishBankHelp");
  RectHelp->SetActive(true);
  if (_helpOpen) return OnCloseHelpUI();
  _helpOpen = true;
  StopTween(_helpCloseTweener);
  _helpOpenTweener = tween::Scale(RectHelp, 1.f, kHelpSeconds).Ease(Ease::OutQuad).OnComplete(*this, [this] {
    RectHelp->localScale = glm::vec3(1.f);
  });
}

void PanelPopFishBank::OnCloseHelpUI() {
  if (!_helpOpen) return;
  _helpOpen = false;
  StopTween(_helpOpenTweener);
  _helpCloseTweener = tween::Scale(RectHelp, 0.f, kHelpSeconds).Ease(Ease::OutQuad).OnComplete(*this, [this] {
    RectHelp->localScale = glm::vec3(0.f);
    RectHelp->SetActive(false);
  });
}

void PanelPopFishBank::OnBtnBankPayClick() {
  Click();
  AnalyticsHook::Send("ClickPayFishBank", {{"param", std::to_string(_bankDiamond)}});
  if (_bankDiamond < kTake) return;
  const IapTemplate& product = ShownProduct();
  InitiatePurchase(product.productId, product.note);
  CloseSelf();
}
