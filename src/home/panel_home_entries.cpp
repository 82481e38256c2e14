/*
 * Decides which entry buttons the home screen shows, closes the gaps between them, runs the
 * win-streak and daily countdowns, queues two pop-ups and plays the attention animations.
 * UpdateHomeIcon sets the visibility from the player's max level and remote thresholds, and only
 * then lays out the columns and rebuilds the animation list, since both read the active flags it
 * has just set. OnCheckHomeDailyBtn does the same job for the daily entry alone. Other features
 * are reached through HomeHooks, whose callbacks may be unset, so they are tested before a call.
 */
#include <algorithm>

#include "framework/core/event_manager.h"
#include "framework/core/remote_values.h"
#include "framework/core/time_util.h"
#include "framework/core/timer_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "home/ads_removed.h"
#include "home/home_hooks.h"
#include "home/home_layout.h"
#include "home/panel_home.h"

namespace {
constexpr int kDailyOnlyLevel = 7;
// Level 7 gets just the entry button; from level 8 on the sign-in pop-up can be queued as well.
constexpr int kDailyPopFrom = 8;
constexpr float kTimerSeconds = 1.f;
// The two countdowns' keys in the timer service.
constexpr char kWinStreakTick = 0, kDailyTick = 0;
constexpr float kAttentionWait = 5.f;
constexpr float kAttentionGap = 0.5f;

HomeHooks& Hooks() { return HomeHooks::Get(); }
// An unset hook counts as false.
bool Call(const std::function<bool()>& f) { return f && f(); }

void SafeSetActive(Node& node, bool active) {
  if (node.ActiveSelf() != active) node.SetActive(active);
}
}  // namespace

void PanelHome::UpdateHomeIcon() {
  int max = StatusManager::CurrentMaxLevel();
  bool locked = max <= kWaterDropAbove;
  // The water-drop widget of the live features replaces the locked bar.
  SafeSetActive(*WaterDropLocked, locked);
  SafeSetActive(BtnQuest->GetNode(), max > 0);
  bool ownsBeginner = LevelManager::Instance().GetPlayerData().OwnerCoinShopNewerGiftPack;
  SafeSetActive(BtnNewPlayerGift->GetNode(), !ownsBeginner && max > kBeginnerGiftAbove);
  // Inclusive, unlike the streak threshold below: a remote value of 10 shows the no-ads entries at
  // max level 10, but the streak entry only at 11.
  auto noAdsFrom = static_cast<int32_t>(remote::Read(remote::kInterstitialLevel));
  bool noAds = !AdsRemoved() && max >= noAdsFrom;
  SafeSetActive(BtnNoAd1->GetNode(), noAds);
  SafeSetActive(BtnNoAd2->GetNode(), noAds);
  auto streakFrom = static_cast<int32_t>(remote::Read(remote::kStreakLevel));
  bool streak = streakFrom < max;
  SafeSetActive(WinStreakBtn->GetNode(), streak);
  SafeSetActive(*LevelStarSlot, max > kLevelStarAbove);
  Dorvane::TimerManager& timers = Dorvane::TimerManager::Instance();
  // Removed even when the streak is hidden, so a refresh leaves neither a stale timer nor a second
  // one.
  timers.Remove({this, &kWinStreakTick});
  if (streak && Hooks().winStreakRemainTime) {
    winStreakTime = Hooks().winStreakRemainTime();
    if (WinStreakTimetxt) WinStreakTimetxt->SetText(TimeUtil::SecondsToString(winStreakTime, true));
    timers.Add(kTimerSeconds, 0, this, &kWinStreakTick, [this] { WinStreakBtnTimeTrack(); });
  }
  LayOutColumns();
  RefreshHomeIconAni();
}

// The shown entries of each side column stand one under the other, with no
// gap where a hidden one would be.
void PanelHome::LayOutColumns() {
  auto stack = [](std::initializer_list<Node*> column) {
    int row = 0;
    for (Node* entry : column) {
      // The row number grows only for shown entries: with just the task slot and the streak
      // visible, the streak gets row 1 and stands at kFirstEntryY - kEntryStep.
      if (!entry || !entry->ActiveSelf()) continue;
      entry->SetAnchoredPosition({entry->AnchoredPosition().x, kFirstEntryY - kEntryStep * row++});
    }
  };
  stack({TaskSlot.TryGet(), BtnDaily ? &BtnDaily->GetNode() : nullptr, LevelStarSlot.TryGet(),
         WinStreakBtn ? &WinStreakBtn->GetNode() : nullptr});
  stack({BtnNewPlayerGift ? &BtnNewPlayerGift->GetNode() : nullptr, BtnNoAd1 ? &BtnNoAd1->GetNode() : nullptr,
         BtnNoAd2 ? &BtnNoAd2->GetNode() : nullptr});
}

// The countdowns tick on real time through the timer service, so the first
// frame after a sleep shows the time that has passed.
void PanelHome::WinStreakBtnTimeTrack() {
  int seconds = Hooks().winStreakRemainTime ? Hooks().winStreakRemainTime() : 0;
  winStreakTime = seconds;
  if (seconds <= 0) {
    // The timer keeps running past zero, so a later tick shows the new countdown once the hook
    // reports positive time.
    if (Hooks().winStreakNewSeason) Hooks().winStreakNewSeason();
    return;
  }
  if (WinStreakTimetxt) WinStreakTimetxt->SetText(TimeUtil::SecondsToString(seconds, true));
}

void PanelHome::StopCountdowns() {
  Dorvane::TimerManager& timers = Dorvane::TimerManager::Instance();
  timers.Remove({this, &kWinStreakTick});
  timers.Remove({this, &kDailyTick});
}

void PanelHome::CheckDaily() {
  int max = StatusManager::CurrentMaxLevel();
  // A missing hook reads as unsigned here, but OnCheckHomeDailyBtn then keeps the entry hidden.
  bool signedToday = Call(Hooks().isTodaySigned);
  if (max == kDailyOnlyLevel && !signedToday) {
    if (Hooks().setCanShowDailyDialog) Hooks().setCanShowDailyDialog(false);
    OnCheckHomeDailyBtn();
    return;
  }
  if (max < kDailyPopFrom || signedToday) return;
  // Nothing played yet today: no pop-up, but the entry shows while today is
  // open, as it does at level 7.
  if (!Call(Hooks().isPlayedGame)) {
    OnCheckHomeDailyBtn();
    return;
  }
  if (!Call(Hooks().canShowDailyDialog)) {
    OnCheckHomeDailyBtn();
    return;
  }
  // The queued callback can run later, so it holds a Ref and tests it before use.
  Ref<Node> playButton = BtnGame->GetNode();
  AutoPopUIManager::Instance().AddAutoPopUI(AutoPopType::Daily, *this, [playButton] {
    if (playButton && HomeHooks::Get().openDailyReward) HomeHooks::Get().openDailyReward(*playButton);
  });
}

void PanelHome::OnCheckHomeDailyBtn() {
  // Without the sign-in feature there is nothing to sign.
  bool show = Hooks().isTodaySigned && !Hooks().isTodaySigned();
  SafeSetActive(BtnDaily->GetNode(), show);
  // The daily entry sits between the task slot and the level star, so showing or hiding it moves
  // the entries below.
  LayOutColumns();
  Dorvane::TimerManager& timers = Dorvane::TimerManager::Instance();
  timers.Remove({this, &kDailyTick});
  if (!show) return;
  dailyTime = Hooks().dailyRefreshRemainTime ? Hooks().dailyRefreshRemainTime() : 0;
  if (DailyTimetxt) DailyTimetxt->SetText(TimeUtil::SecondsToString(dailyTime, true));
  timers.Add(kTimerSeconds, 0, this, &kDailyTick, [this] { DailyBtnTimeTrack(); });
}

void PanelHome::DailyBtnTimeTrack() {
  int seconds = Hooks().dailyRefreshRemainTime ? Hooks().dailyRefreshRemainTime() : 0;
  dailyTime = seconds;
  // Zero is still displayed; only a negative reading checks the day again, which hides the entry
  // or starts a new countdown.
  if (seconds < 0) {
    OnCheckHomeDailyBtn();
    return;
  }
  if (DailyTimetxt) DailyTimetxt->SetText(TimeUtil::SecondsToString(seconds, true));
}

void PanelHome::CheckShowTurtle() {
  if (MainSceneManager::Instance().LastScene != GameScene::GameScene || !Call(Hooks().canShowTurtle)) return;
  AutoPopUIManager::Instance().AddAutoPopUI(AutoPopType::Turtle, *this, [] {
    if (HomeHooks::Get().enterTurtle) HomeHooks::Get().enterTurtle();
  });
}

void PanelHome::RefreshHomeIconAni() {
  homeIconAnimators.clear();
  for (const Ref<ClipPlayer>& ani : {AniNoAd1, AniNoAd2, AniNewPlayerGift, AniWinStreak})
    if (ani && ani->GetNode().ActiveSelf()) homeIconAnimators.push_back(ani);
  if (Call(Hooks().fishListHasRedPoint) && AniFishShop) homeIconAnimators.push_back(AniFishShop);
  if (Call(Hooks().taskHasRedPoint) && AniTask) homeIconAnimators.push_back(AniTask);
  // The old routine may be suspended inside its loop over homeIconAnimators, whose iterators the
  // rebuild above has invalidated. It must be stopped before it can resume.
  StopRoutine(homeIconAnisCoroutine);
  homeIconAnisCoroutine = StartRoutine(HomeIconAni());
}

Routine PanelHome::HomeIconAni() {
  while (true) {
    // This wait also keeps the loop yielding when the list is empty. With three animators a round
    // takes 5 + 3 * 0.5 = 6.5 seconds.
    co_await Seconds(kAttentionWait);
    for (const Ref<ClipPlayer>& ani : homeIconAnimators) {
      if (ani) ani->Play("Play");
      co_await Seconds(kAttentionGap);
    }
    // Tested on each round instead of being listed, because the daily entry can appear or vanish
    // without a rebuild of the list.
    if (AniDailyReward && AniDailyReward->GetNode().ActiveSelf())
      AniDailyReward->Play("2_xunhuan_l", 0, false);
  }
}
