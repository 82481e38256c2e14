/*
 * Shows the season on the home screen and starts the replay of newly won drops. RefreshState runs
 * at the start and on each level update: it picks the open or locked look, loads the season,
 * starts the countdown and queues the pop-ups. The replay routine begins at once but waits for
 * IsFinishHomeAni, which the pop-up queue sets when its turn comes. FlyDropAni and FillBar are the
 * steps that routine is made of.
 */
#include "home/waterdrop/water_in_home_item.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/core/event_manager.h"
#include "framework/core/time_util.h"
#include "framework/data/level_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_get_reward.h"
#include "home/waterdrop/panel_water_drop_active.h"
#include "home/waterdrop/panel_water_drop_unlock.h"
#include "home/waterdrop/water_drop_active_manager.h"

namespace {
constexpr float kTickSeconds = 1.f;
constexpr float kFillSeconds = 0.5f;
// Its address is handed to RegisterEvent; the value is not read here.
const int kLevelKey = 0;

WaterDropActiveManager& Drops() { return WaterDropActiveManager::Instance(); }
float Share(int count, int need) {
  // A need of zero gives an empty bar instead of a division by zero; 3 of 4 gives 0.75.
  return need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f;
}
}  // namespace

void WaterInHomeItem::OnStart() {
  UnlockItemBtn->AddListener([] { UIManager::Instance().ShowUI<PanelWaterDropActive>(); });
  LockItemBtn->AddListener([] {
    UIManager::Instance().ShowToast(fmt::format("Water drop Challenge unlock at level {0}", kUnlockLevel));
  });
  EventManager::Instance().RegisterEvent(events::UpdateHomeGameLevel, this, &kLevelKey,
                                         [this](const EventInfo&) { RefreshState(); });
  RefreshState();
}

void WaterInHomeItem::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void WaterInHomeItem::RefreshState() {
  bool open = Drops().isUnlock();
  UnlockItem->SetActive(open);
  LockItemBtn->GetNode().SetActive(!open);
  if (!open) return;
  // Does nothing once the season is loaded. It has to come before the refresh, which reads the
  // tier and the time left.
  Drops().InitActive();
  RefreshUnlockState();
  if (Drops().TakeUnlockPopUp()) {
    AutoPopUIManager::Instance().AddAutoPopUI(AutoPopType::WaterDropUnlock, *this, [] {
      UICallbacks callbacks;
      // Closing the dialog is what moves the pop-up queue on to its next entry.
      callbacks.onCloseed = Callback<>([] { AutoPopUIManager::Instance().CheckAutoPop(); });
      UIManager::Instance().ShowUI<PanelWaterDropUnlock>(nullptr, std::move(callbacks));
    });
  }
  LevelManager& ledger = LevelManager::Instance();
  int added = ledger.LevelSuccessGetWater();
  // Without new drops, or with the chain already full before the win, the bar simply keeps its
  // current state.
  if (added <= 0 || !Drops().HasGetWater()) return;
  // Up to its first wait the routine sets the bar back to the count before the win, so the player
  // doesn't see the result ahead of the animation.
  StartRoutine(PlayAddAniCor(added));
  AutoPopUIManager::Instance().AddAutoPopUI(AutoPopType::WaterDropAddAni, *this,
                                            [this] { IsFinishHomeAni = true; });
  // The count was copied into added beforehand, so the running replay keeps its number.
  ledger.ResetWaterDrop();
}

void WaterInHomeItem::RefreshUnlockState() {
  RefreshUnlockUI();
  Timetxt->SetText(TimeUtil::SecondsToString(Drops().ActiveRemainTime(), true));
  // This runs on every refresh; stopping the old timer keeps a single countdown writing the text.
  StopRoutine(m_Timer);
  m_Timer = StartRoutine(TimeTrack());
}

void WaterInHomeItem::RefreshUnlockUI() {
  const WaterDropConfigData* tier = Drops().GetConfigNowLevel();
  if (!tier) return;
  ShowProgress(Drops().waterNum(), tier->NeedQuantity);
  // The reward preview goes once the last tier is filled and there are no drops left to replay for
  // it. While that last fill is still to be shown, the preview stays.
  bool preview = !Drops().IsMaxLevel() || Drops().HasGetWater();
  RewardParentObj->SetActive(preview);
  if (preview) InitRewardItem(*tier);
}

void WaterInHomeItem::ShowProgress(int count, int need) {
  ProgressSlider->SetFillAmount(Share(count, need));
  ProgressTxt->SetText(fmt::format("{0}/{1}", count, need));
}

void WaterInHomeItem::InitRewardItem(const WaterDropConfigData& tier) {
  // There are layouts for one reward and for two; with any other count both are hidden.
  size_t n = tier.RewardList.size();
  ProgressOneRewardObj->SetActive(n == 1);
  ProgressTwoRewardObj->SetActive(n == 2);
  if (n == 1) ProgressOneRewardItem1->Refresh(tier.RewardList[0], false);
  if (n != 2) return;
  ProgressTwoRewardItem1->Refresh(tier.RewardList[0], false);
  ProgressTwoRewardItem2->Refresh(tier.RewardList[1], false);
}

Routine WaterInHomeItem::TimeTrack() {
  while (true) {
    co_await RealSeconds(kTickSeconds);
    int remaining = Drops().ActiveRemainTime();
    if (remaining > 0) {
      Timetxt->SetText(TimeUtil::SecondsToString(remaining, true));
      continue;
    }
    // The season is renewed first, since the refresh shows the new tier and time. That refresh
    // also starts the next TimeTrack, so this one ends here.
    Drops().ResetPlayerData();
    RefreshUnlockState();
    co_return;
  }
}

void WaterInHomeItem::FlyDropAni(int addNum) {
  // Clicks stay blocked until PlayAddAniCor lifts the block at its end.
  EventManager::Instance().TriggerEvent(events::BlockHomeClick, true);
  // Set before the panel opens, so that the waiting routine can't slip past before the panel
  // reports back.
  isFlyDropIng = true;
  // The panel may call back after the widget is gone, so its callback tests this reference instead
  // of using this.
  Ref<WaterInHomeItem> self(this);
  UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(
      {{.TypeId = kRewardWaterDropCode, .Num = addNum}}, glm::vec3(0.f), WaterDropAni->WorldPosition(), {},
      [self] {
        if (self) self->isFlyDropIng = false;
      },
      false));
}

// The bar fills while its count runs up in whole drops.
Routine WaterInHomeItem::FillBar(int from, int to, int need, float fill, float countSeconds) {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::progress_water);
  // The fill takes its own fixed time and runs alongside the count, whose time the caller chooses.
  tween::Fill(*ProgressSlider, fill, kFillSeconds).Ease(Ease::Linear);
  Ref<Text> text = ProgressTxt;
  tween::Counter(*this, static_cast<float>(from), static_cast<float>(to), countSeconds,
                 [text, need](float v) {
                   // Rounds to the nearest whole drop, so 2.6 shows as 3.
                   if (text) text->SetText(fmt::format("{0}/{1}", static_cast<int>(std::lround(v)), need));
                 })
      .Ease(Ease::Linear);
  // Waits for the longer of the two: with a count of 0.4 s and a fill of 0.5 s, the caller goes on
  // after 0.5 s.
  co_await Seconds(std::max(kFillSeconds, countSeconds));
}
