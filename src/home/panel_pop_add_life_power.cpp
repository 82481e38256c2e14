#include "home/panel_pop_add_life_power.h"

#include <string>

#include "framework/core/analytics_hook.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/ad_quota.h"
#include "home/btn_life.h"
#include "home/reward_video.h"

namespace {
constexpr float kRedrawSeconds = 1.f;
PlayerData& Player() { return LevelManager::Instance().GetPlayerData(); }
void Click() { AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click); }
}  // namespace

void PanelPopAddLifePower::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!m_Wired) {
    m_Wired = true;
    BtnClose->AddListener([this] { OnBtnCloseClick(); });
    BtnAddLife->AddListener([this] { OnBtnAddLifeClick(); });
    BtnRewardAD->AddListener([this] { OnBtnRewardADClick(); });
  }
  _addLifrPrice = kAddLifePrice;
  TextPrice->SetText(std::to_string(_addLifrPrice));
  OnDrawUI();
  StopAllRoutines();
  StartRoutine(UpdateDrawUI());
  bool newDay = RollAdDay();
  isHaveAdNum = newDay || StatusManager::AdLifeNum() > 0;
  TextReawrdAD->SetText(AdQuotaText(StatusManager::AdLifeNum()));
}

Routine PanelPopAddLifePower::UpdateDrawUI() {
  while (true) {
    co_await Seconds(kRedrawSeconds);
    OnDrawUI();
  }
}

void PanelPopAddLifePower::OnDrawUI() {
  const PlayerData& d = Player();
  if (d.LifePower < d.PlayerMaxLifePower) {
    TextTime->SetText("Next life in: " + BtnLife::GetCountDownTime());
    return;
  }
  TextTime->SetText("Lives refilled!");
  if (!IsClosing()) CloseSelf();
}

void PanelPopAddLifePower::OnBtnCloseClick() {
  Click();
  CloseSelf();
}

void PanelPopAddLifePower::OnBtnAddLifeClick() {
  Click();
  const PlayerData& d = Player();
  // Full lives leave nothing to buy: no coins are taken for nothing.
  if (d.LifePower >= d.PlayerMaxLifePower) {
    CloseSelf();
    return;
  }
  if (d.Coins < _addLifrPrice) {
    UIManager::Instance().ShowToast("Not enough coins");
    return;
  }
  LevelManager::Instance().AddDiamond(-_addLifrPrice, ResourceType::sExchange, ResourceCart::Life, true, true,
                                      true);
  LevelManager::Instance().AddLifePower(1, true);
  CloseSelf();
}

void PanelPopAddLifePower::OnBtnRewardADClick() {
  Click();
  if (!isHaveAdNum) return;
  AnalyticsHook::Send("ClickLifePowerRewardADBtn");
  Ref<PanelPopAddLifePower> self(*this);
  ShowRewardedAd("Life", [self](bool earned) {
    if (!earned) {
      UIManager::Instance().ShowToast(kVideoUnavailable);
      return;
    }
    // The life is earned whether or not the dialog is still open.
    StatusManager::SetAdLifeNum(StatusManager::AdLifeNum() - 1);
    AnalyticsHook::Send("LifePowerRewardADSuccess",
                        {{"param", std::to_string(StatusManager::CurrentLevel())}});
    LevelManager::Instance().AddLifePower(1, true);
    if (self && !self->IsClosing()) self->CloseSelf();
  });
}
