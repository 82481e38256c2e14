/*
 * Runs the out-of-lives dialog: it shows one of two prebuilt looks, keeps the countdown line,
 * hands out recovered lives and offers a refill for coins or a life for a video. OnInit calls
 * UseTheme before it writes any text, because the widget fields must first point into the chosen
 * look. OnDrawUI is driven by a repeating timer and by FollowCountDown, while RefreshLifePower
 * events change the life number through SetLifePowerUI. OnClose removes the event handler and the
 * timer.
 */
#include "home/panel_pop_life_power.h"

#include <cmath>
#include <string>

#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/timer_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "home/ad_quota.h"
#include "home/btn_life.h"
#include "home/life_offer.h"

namespace {
constexpr float kRedrawSeconds = 1.f;
constexpr float kCountSeconds = 0.6f;
// Only the addresses serve as keys, so the equal values don't clash.
constexpr char kRefreshKey = 0, kRedrawKey = 0;
PlayerData& Player() { return LevelManager::Instance().GetPlayerData(); }
}  // namespace

// The theme must be 0 or 1, as it indexes CurTheme directly. Code that keeps using the plain
// fields then works on whichever look is shown.
void PanelPopLifePower::UseTheme(int theme) {
  for (int i = 0; i < 2; ++i) CurTheme[i].root->SetActive(i == theme);
  const ThemeParts& t = CurTheme[theme];
  m_Content = t.content;
  TextTitle = t.title, TextLife = t.life, TextTime = t.time;
  TextRefillPrice = t.refillPrice, TextReawrdAD = t.rewardAd;
  BtnClose = t.close, BtnLifeRefill = t.refill, BtnRewardAD = t.rewardBtn;
}

void PanelPopLifePower::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // Missing data, or data of another type, falls back to the defaults and so to the normal look.
  const auto* given = dynamic_cast<const PanelPopLifePowerData*>(data);
  m_Data = given ? *given : PanelPopLifePowerData{};
  UseTheme(m_Data.Difficulty ? 1 : 0);
  if (!m_Wired) {
    m_Wired = true;
    // Both looks are wired at once, because a later opening of the same instance may show the
    // other one.
    for (ThemeParts& t : CurTheme) {
      t.close->AddListener([this] { OnBtnCloseClick(); });
      t.refill->AddListener([this] { OnBtnLifeRefillClick(); });
      t.rewardBtn->AddListener([this] { OnBtnRewardADClick(); });
    }
  }
  AnalyticsHook::Send("ShowLifePowerPanel");
  auto& bus = EventManager::Instance();
  // Removing first leaves a single handler when the dialog is initialised again.
  bus.RemoveEvent(events::RefreshLifePower, this, &kRefreshKey);
  bus.RegisterEvent(events::RefreshLifePower, this, &kRefreshKey, [this](const EventInfo& e) {
    const auto* p = e.Get<GEvent_RefreshLifePower>();
    SetLifePowerUI(p && p->UseAni);
  });
  _refillIapPrice = kRefillPrice;
  bool newDay = RollAdDay();
  isHaveAdNum = newDay || StatusManager::AdLifeNum() > 0;
  TextReawrdAD->SetText(AdQuotaText(StatusManager::AdLifeNum()));
  InitUI();
  OnDrawUI();
  Dorvane::TimerManager::Instance().Add(kRedrawSeconds, 0, this, &kRedrawKey, [this] { OnDrawUI(); });
  StopAllRoutines();
  StartRoutine(FollowCountDown());
}

Routine PanelPopLifePower::FollowCountDown() {
  // The line shows the life counter's own countdown, in the frame it changes,
  // whoever moved it on: the counter's tick, or this dialog's where no
  // counter is shown (over a level).
  while (true) {
    // Read again after each redraw, so a change that OnDrawUI made itself doesn't wake the routine
    // a second time.
    const std::string shown = BtnLife::GetCountDownTime();
    co_await Until([shown] { return BtnLife::GetCountDownTime() != shown; });
    OnDrawUI();
  }
}

void PanelPopLifePower::OnClose() {
  UIBase::OnClose();
  EventManager::Instance().RemoveEvent(events::RefreshLifePower, this, &kRefreshKey);
  Dorvane::TimerManager::Instance().Remove({this, &kRedrawKey});
}

void PanelPopLifePower::InitUI() {
  TextTitle->SetText("Out of hearts!");
  m_ShownLives = Player().LifePower;
  TextLife->SetText(std::to_string(m_ShownLives));
  TextRefillPrice->SetText(std::to_string(_refillIapPrice));
}

void PanelPopLifePower::OnDrawUI() {
  const PlayerData& d = Player();
  if (d.LifePower >= d.PlayerMaxLifePower) {
    TextTime->SetText("Lives refilled!");
    return;
  }
  // However long the dialog (or the app) stood still, every period that has
  // run gives its life, as the life counter's catch-up does; the line then
  // counts the period that the catch-up began, not the one it closed.
  if (BtnLife::ElapsedSinceStamp() > BtnLife::kRecoverSeconds) {
    BtnLife::InitConsumeLifePower();
    // d refers to the live player data, so this second test sees the lives that the catch-up has
    // just given.
    if (d.LifePower >= d.PlayerMaxLifePower) {
      TextTime->SetText("Lives refilled!");
      return;
    }
  }
  BtnLife::UpdateCountDownText();
  TextTime->SetText("Next life in: " + BtnLife::GetCountDownTime());
}

void PanelPopLifePower::SetLifePowerUI(bool useAni) {
  int lives = Player().LifePower;
  // A count still running would go on overwriting the number set below.
  m_CountTween.Stop();
  if (!useAni) {
    m_ShownLives = lives;
    TextLife->SetText(std::to_string(lives));
    return;
  }
  // The count starts from the number on screen, which every step keeps in m_ShownLives: a run from
  // 0 to 5 interrupted at 3 goes on from 3. Rounding turns a step of 2.6 into 3.
  m_CountTween = tween::Counter(*this, static_cast<float>(m_ShownLives), static_cast<float>(lives),
                                kCountSeconds, [this](float v) {
                                  m_ShownLives = static_cast<int>(std::lround(v));
                                  TextLife->SetText(std::to_string(m_ShownLives));
                                });
}

void PanelPopLifePower::OnBtnCloseClick() {
  AnalyticsHook::Send("ClickLifePowerCloseBtn");
  CloseSelf();
}

void PanelPopLifePower::OnBtnLifeRefillClick() {
  AnalyticsHook::Send("RefillLifeByDiamond");
  // Nothing to refill: charge nothing.
  if (BuyLivesForCoins(_refillIapPrice, [] { LevelManager::Instance().RecoverFullLifePower(true); })) {
    CloseSelf();
  }
}

void PanelPopLifePower::OnBtnRewardADClick() {
  if (!isHaveAdNum) return;
  // The dialog may be closed before the video reports back.
  Ref<PanelPopLifePower> self(*this);
  WatchVideoForLife([self] {
    if (self && !self->IsClosing()) self->CloseSelf();
  });
}
