/*
 * Runs the dialog that adds a single life for coins or for a video. OnInit fills in the price and
 * the ad quota and starts a repeating timer and the FollowCountDown routine; both lead to
 * OnDrawUI, which writes the countdown or closes the dialog. OnClose removes the timer.
 */
#include "home/panel_pop_add_life_power.h"

#include <string>

#include "framework/core/timer_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "home/ad_quota.h"
#include "home/btn_life.h"
#include "home/life_offer.h"

namespace {
constexpr float kRedrawSeconds = 1.f;
constexpr char kRedrawKey = 0;
PlayerData& Player() { return LevelManager::Instance().GetPlayerData(); }
}  // namespace

void PanelPopAddLifePower::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // Listeners are added once per instance; wiring them again in a later OnInit would make one tap
  // run its handler twice.
  if (!m_Wired) {
    m_Wired = true;
    BtnClose->AddListener([this] { OnBtnCloseClick(); });
    BtnAddLife->AddListener([this] { OnBtnAddLifeClick(); });
    BtnRewardAD->AddListener([this] { OnBtnRewardADClick(); });
  }
  _addLifrPrice = kAddLifePrice;
  TextPrice->SetText(std::to_string(_addLifrPrice));
  OnDrawUI();
  Dorvane::TimerManager::Instance().Add(kRedrawSeconds, 0, this, &kRedrawKey, [this] { OnDrawUI(); });
  StopAllRoutines();
  StartRoutine(FollowCountDown());
  // Must run before the quota is read; a new day allows the video by itself.
  bool newDay = RollAdDay();
  isHaveAdNum = newDay || StatusManager::AdLifeNum() > 0;
  TextReawrdAD->SetText(AdQuotaText(StatusManager::AdLifeNum()));
}

void PanelPopAddLifePower::OnClose() {
  UIBase::OnClose();
  Dorvane::TimerManager::Instance().Remove({this, &kRedrawKey});
}

Routine PanelPopAddLifePower::FollowCountDown() {
  // The line shows the life counter's own countdown: it follows the counter's
  // tick in the frame it happens, not a second of its own behind.
  while (true) {
    const std::string shown = BtnLife::GetCountDownTime();
    co_await Until([shown] { return BtnLife::GetCountDownTime() != shown; });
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
  // The timer and the routine can both arrive here while the dialog is already closing.
  if (!IsClosing()) CloseSelf();
}

void PanelPopAddLifePower::OnBtnCloseClick() { CloseSelf(); }

void PanelPopAddLifePower::OnBtnAddLifeClick() {
  // Full lives leave nothing to buy: no coins are taken for nothing.
  if (BuyLivesForCoins(_addLifrPrice, [] { LevelManager::Instance().AddLifePower(1, true); })) CloseSelf();
}

void PanelPopAddLifePower::OnBtnRewardADClick() {
  if (!isHaveAdNum) return;
  // The video ends later, when the dialog may be closing or gone.
  Ref<PanelPopAddLifePower> self(*this);
  WatchVideoForLife([self] {
    if (self && !self->IsClosing()) self->CloseSelf();
  });
}
