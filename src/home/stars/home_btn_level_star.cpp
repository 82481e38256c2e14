/*
 * Replays on the bar a gain that LevelStarManager has already counted and saved; no stars or
 * rewards are granted here. OnStart starts the routine and queues a pop-up entry; when the queue
 * reaches it, the flag it sets lets the routine go on. The routine and the panels it opens then
 * meet through flags that their callbacks clear. Home clicks are blocked from the fly-in to the
 * end, where the queue is asked to move on.
 */
#include "home/stars/home_btn_level_star.h"

#include <fmt/format.h>

#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_get_reward.h"
#include "home/stars/level_star_manager.h"
#include "home/stars/panel_level_star_active.h"

namespace {
constexpr float kFillSeconds = 0.5f;
constexpr float kEndWait = 0.5f;
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 6;
// Its address is the registration's key; the value is not used.
const int kIconAniKey = 0;

float Share(int count, int need) {
  return need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f;
}
}  // namespace

void HomeBtnLevelStar::OnStart() {
  Btn->AddListener([this] { OnBtnClick(); });
  EventManager::Instance().RegisterEvent(events::PlayHomeLevelStarAni, this, &kIconAniKey,
                                         [this](const EventInfo&) { PlayIconAni(); });
  LevelStarManager& stars = LevelStarManager::Instance();
  if (!stars.IsUnlock()) return;
  // Loads the player data if the manager has none yet; RefreshItem and the routine read it.
  stars.InitActive();
  LevelManager& ledger = LevelManager::Instance();
  int added = ledger.LevelSuccessGetStar();
  if (added <= 0) return RefreshItem();
  StartRoutine(PlayAddAniCor(added));
  AutoPopUIManager::Instance().AddAutoPopUI(AutoPopType::LevelGetStarAni, *this,
                                            [this] { IsFinishHomeAni = true; });
  // The routine has its own copy of the amount, so the ledger can be reset while it still waits.
  ledger.ResetLevelStar();
}

void HomeBtnLevelStar::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void HomeBtnLevelStar::OnBtnClick() { UIManager::Instance().ShowUI<PanelLevelStarActive>(); }

void HomeBtnLevelStar::RefreshItem() {
  LevelStarManager& stars = LevelStarManager::Instance();
  const LevelStarConfigData* goal = stars.GetConfigNowTargetLevel();
  if (!goal || !stars.PlayerData()) return;
  ProgressImg->SetFillAmount(GetProgressValue(Share(stars.PlayerData()->StarNum, goal->NeedQuantity)));
  ShowCount(stars.PlayerData()->StarNum, goal->NeedQuantity);
}

void HomeBtnLevelStar::ShowCount(int stars, int need) {
  if (ProgressTxt) ProgressTxt->SetText(fmt::format("{0}/{1}", stars, need));
}

void HomeBtnLevelStar::FillTo(float value) {
  tween::Fill(*ProgressImg, GetProgressValue(value), kFillSeconds).Ease(Ease::Linear);
}

Routine HomeBtnLevelStar::PlayAddAniCor(int addNum) {
  LevelStarManager& stars = LevelStarManager::Instance();
  const LevelStarConfigData* now = stars.GetConfigNowTargetLevel();
  LevelStarManager::Gain gain = stars.LastGain();
  int starNum = stars.PlayerData() ? stars.PlayerData()->StarNum : 0;
  int need = now ? now->NeedQuantity : 0;
  // The manager has counted the stars and paid a filled row already; this
  // only replays it, with what that fill granted.
  bool levelUp = gain.levelUp && gain.added == addNum;
  // The last gain counts as this replay's only when its amount matches; otherwise the bar is
  // filled within the current goal.
  if (!levelUp) {
    ProgressImg->SetFillAmount(GetProgressValue(Share(starNum - addNum, need)));
    ShowCount(starNum - addNum, need);
  } else {
    // Rewinds across the fill: at 18 of 20, 5 more stars leave 3, and 3 + 20 - 5 gives the old 18.
    ProgressImg->SetFillAmount(GetProgressValue(Share(starNum + gain.filledNeed - addNum, gain.filledNeed)));
    ShowCount(starNum + gain.filledNeed - addNum, gain.filledNeed);
  }
  co_await Until([this] { return IsFinishHomeAni; });
  FlyDropAni(addNum);
  co_await Until([this] { return !isFlyDropIng; });
  if (!levelUp) {
    // No reward box opens on this path, so the chest is marked shown here and not in the box's
    // callback.
    stars.SetChestShown();
    FillTo(Share(starNum, need));
    ShowCount(starNum, need);
    co_await Seconds(kFillSeconds);
  } else if (gain.granted.empty()) {
    // The last row was paid before: the meter fills, and starts again with
    // nothing to open.
    FillTo(1.f);
    ShowCount(gain.filledNeed, gain.filledNeed);
    co_await Seconds(kFillSeconds);
    ProgressImg->SetFillAmount(0.f);
    ShowCount(0, need);
    FillTo(Share(starNum, need));
    ShowCount(starNum, need);
    co_await Seconds(kFillSeconds);
  } else {
    // Raised before the box opens; the box's second callback clears it and lets the routine go on.
    isGetLevelReward = true;
    FillTo(1.f);
    ShowCount(gain.filledNeed, gain.filledNeed);
    co_await Seconds(kFillSeconds);
    // The box can outlive this button, so its callbacks test a Ref instead of using this.
    Ref<HomeBtnLevelStar> self(this);
    UIManager::Instance().ShowUI<PanelGetRewardBox>(PanelGetRewardBoxData(
        gain.granted, Icon->WorldPosition(), glm::vec3(0.f),
        [self, need] {
          // The chest's coins fly from here: the counters count them now.
          LevelStarManager::Instance().SetChestShown();
          if (!self) return;
          self->ProgressImg->SetFillAmount(0.f);
          self->ShowCount(0, need);
        },
        [self] {
          if (self) self->isGetLevelReward = false;
        }));
    co_await Until([this] { return !isGetLevelReward; });
    // With no stars left over, the bar stays at the empty state the box's callback set.
    if (starNum > 0) {
      FillTo(Share(starNum, need));
      ShowCount(starNum, need);
      co_await Seconds(kFillSeconds);
    }
  }
  co_await Seconds(kEndWait);
  // Lifts the block that FlyDropAni set; all three branches above lead here.
  EventManager::Instance().TriggerEvent(events::BlockHomeClick, false);
  AutoPopUIManager::Instance().CheckAutoPop();
}

void HomeBtnLevelStar::FlyDropAni(int count) {
  EventManager::Instance().TriggerEvent(events::BlockHomeClick, true);
  PanelGetRewardOrderData data;
  // One entry per star, so three stars are shown as three single rewards.
  for (int i = 0; i < count; ++i) data.RewardDatas.push_back({.TypeId = kRewardLevelStarCode, .Num = 1});
  data.EndPos = GetNode().WorldPosition();
  isFlyDropIng = true;
  UICallbacks callbacks;
  callbacks.onCloseed = Callback<>(*this, [this] { isFlyDropIng = false; });
  UIManager::Instance().ShowUI<PanelGetRewardOrder>(data, std::move(callbacks));
}

void HomeBtnLevelStar::PlayIconAni() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::get_reward);
  // A punch still running is ended and its scale undone, so repeated events start from scale 1.
  tween::Kill(*Icon);
  Icon->localScale = glm::vec3(1.f);
  tween::Punch(*Icon, tween::Property::Scale, {0.05f, 0.f, 0.f}, kPunchSeconds, kPunchVibrato, 1.f)
      .OnComplete(*this, [this] { Icon->localScale = glm::vec3(1.f); });
}
