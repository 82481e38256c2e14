// The replay of a won level's drops on the home widget.
#include "framework/core/event_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_get_reward.h"
#include "home/waterdrop/water_drop_active_manager.h"
#include "home/waterdrop/water_in_home_item.h"

namespace {
constexpr float kFillSeconds = 0.5f;
// Used when a tier fills up: the count reaches its end slightly before the bar does.
constexpr float kCountToFullSeconds = 0.4f;
constexpr float kAfterFill = 0.5f;
constexpr float kRewardPop = 0.3f;
constexpr float kCloseDelay = 0.3f;
constexpr float kEndWait = 0.5f;
}  // namespace

// The manager has already banked the drops, so each run works back to the count before the win,
// shows that, and plays forward. The runs share their steps: wait for the queue, fly the drops,
// fill the bar, and pay where a tier was filled.
Routine WaterInHomeItem::PlayAddAniCor(int addNum) {
  WaterDropActiveManager& drops = WaterDropActiveManager::Instance();
  const WaterDropConfigData* now = drops.GetConfigNowLevel();
  if (!now) co_return;
  // Copied, so the routine holds no pointer into the tier table across its waits.
  WaterDropConfigData nowConfig = *now;
  int water = drops.waterNum();
  Ref<WaterInHomeItem> self(this);
  // Fewer drops in the current tier than were added means that a tier boundary was crossed: 2 in
  // the tier after adding 5 gives -3. An exact fill lands here as well, since the new tier then
  // holds 0.
  if (water - addNum < 0) {
    // Run A: the drops filled a tier and went on into the next one.
    WaterDropConfigData last = *drops.GetConfigLevel(drops.level());
    // Ids count from 1 and level() from 0, so the id equal to level() is the tier just filled. If
    // it needed 10, with 2 now and 5 added, the bar starts at 2 + 10 - 5 = 7.
    int before = water + last.NeedQuantity - addNum;
    ShowProgress(before, last.NeedQuantity);
    InitRewardItem(last);
    // Set by the pop-up queue's callback, so the flight doesn't start over another pop-up.
    co_await Until([this] { return IsFinishHomeAni; });
    FlyDropAni(addNum);
    co_await Until([this] { return !isFlyDropIng; });
    isGetLevelReward = true;
    co_await FillBar(before, last.NeedQuantity, last.NeedQuantity, 1.f, kCountToFullSeconds);
    co_await Seconds(kAfterFill);
    RewardParentObj->localScale = glm::vec3(0.f);
    // level() is already the next tier, hence the -1. The grant is made before the panel opens and
    // doesn't depend on the panel's callbacks.
    drops.GetLevelReward(drops.level() - 1);
    UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(
        last.RewardList, RewardParentObj->WorldPosition(), glm::vec3(0.f),
        [self] {
          // Both the widget and the tier are looked up afresh, as the callback runs later than
          // this routine's step.
          if (!self || !WaterDropActiveManager::Instance().GetConfigNowLevel()) return;
          const WaterDropConfigData& next = *WaterDropActiveManager::Instance().GetConfigNowLevel();
          self->ShowProgress(0, next.NeedQuantity);
          self->InitRewardItem(next);
          // Brings back the preview that was scaled to zero above, now with the next tier's
          // rewards.
          tween::Scale(*self->RewardParentObj, self->m_RewardScale, kRewardPop).From(0.f).Ease(Ease::OutBack);
        },
        [self] {
          // The flag drops 0.3 s after this callback, and the wait below holds the routine until
          // then.
          if (self) self->Invoke(kCloseDelay, [self] { self->isGetLevelReward = false; });
        }));
    co_await Until([this] { return !isGetLevelReward; });
    // After an exact fill nothing spilled over, and the new tier's bar stays at 0.
    if (drops.waterNum() > 0) {
      int need = drops.GetConfigNowLevel()->NeedQuantity;
      co_await FillBar(0, drops.waterNum(), need, static_cast<float>(drops.waterNum()) / need, kFillSeconds);
    }
  } else if (drops.IsMaxLevel()) {
    // Run B: the last tier filled. Its reward is a pop-up like any other, so
    // the queue waits for it to close before the next one opens over it.
    int before = water - addNum;
    ShowProgress(before, nowConfig.NeedQuantity);
    co_await Until([this] { return IsFinishHomeAni; });
    FlyDropAni(addNum);
    co_await Until([this] { return !isFlyDropIng; });
    StartRoutine(FillBar(before, nowConfig.NeedQuantity, nowConfig.NeedQuantity, 1.f, kCountToFullSeconds));
    // The fill runs as its own routine, so its time is waited out here: the longer of 0.5 s and
    // 0.4 s, plus 0.5 s, makes 1 s.
    co_await Seconds(std::max(kFillSeconds, kCountToFullSeconds) + kAfterFill);
    RewardParentObj->localScale = glm::vec3(0.f);
    // No -1 here: at the maximum level() stays on the last tier, the one just filled.
    drops.GetLevelReward(drops.level());
    isGetLevelReward = true;
    UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(
        nowConfig.RewardList, RewardParentObj->WorldPosition(), glm::vec3(0.f),
        [self] {
          // There is no next tier to preview, so the reward spot stays hidden.
          if (self) self->RewardParentObj->localScale = glm::vec3(0.f);
        },
        [self] {
          if (self) self->Invoke(kCloseDelay, [self] { self->isGetLevelReward = false; });
        }));
    co_await Until([this] { return !isGetLevelReward; });
  } else {
    // Run C: the drops stayed within one tier.
    int before = water - addNum;
    // With 7 in the tier after adding 3, the bar starts at 4 and runs to 7; nothing is granted.
    ShowProgress(before, nowConfig.NeedQuantity);
    co_await Until([this] { return IsFinishHomeAni; });
    FlyDropAni(addNum);
    co_await Until([this] { return !isFlyDropIng; });
    co_await FillBar(before, water, nowConfig.NeedQuantity,
                     static_cast<float>(water) / nowConfig.NeedQuantity, kFillSeconds);
  }
  co_await Seconds(kEndWait);
  // Lifts the block that FlyDropAni set, which each of the three runs calls once.
  EventManager::Instance().TriggerEvent(events::BlockHomeClick, false);
  // Last of all, so the queue's next pop-up waits for the whole replay.
  AutoPopUIManager::Instance().CheckAutoPop();
}
