// A booster button shows its own booster's icon set only while unlocked,
// and the countdown of a time-limited booster counts down on the per-second
// tick, then ends and hands the end on.
#include "levelplay/btn_mahjong_prop.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_center.h"
#include "home/home_fixture.h"
#include "levelplay/prop_time_limit_ui.h"
#include "levelplay/props_btn_icon.h"

namespace {

struct BoosterButton : HomeFixture {};

TEST_F(BoosterButton, ShowsItsOwnIconSetOnlyWhileUnlocked) {
  BtnMahjongProp& button = BtnMahjongProp::Build(*screen, PropType::LightningCard, 0, 0);
  Run(0.1f);
  const Ref<PropsBtnIcon>* sets[] = {&button.BmobPropsBtnIcon,      &button.GoldFishPropsBtnIcon,
                                     &button.LightningPropsBtnIcon, &button.HintPropsBtnIcon,
                                     &button.SwapPropsBtnIcon,      &button.AddTimePropsBtnIcon};
  auto shown = [&] {
    int count = 0;
    for (auto* set : sets) count += (*set)->GetNode().ActiveInHierarchy();
    return count;
  };
  for (bool locked : {true, false, true, false}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    button.SetLock(locked);
    EXPECT_EQ(shown(), locked ? 0 : 1);
    EXPECT_EQ(button.LightningPropsBtnIcon->GetNode().ActiveSelf(), !locked);
    EXPECT_EQ(button.LightningPropsBtnIcon->UnlockIcon->GetNode().ActiveSelf(), !locked);
    EXPECT_FALSE(button.LightningPropsBtnIcon->LockIcon->GetNode().ActiveInHierarchy());
    EXPECT_EQ(button.Lock->ActiveSelf(), locked);
    if (locked) EXPECT_EQ(button.UnlockTxt->GetText(), "LVL 18");
  }
  EXPECT_FALSE(button.CanShowTimeLimit());
  EXPECT_FALSE(button.TimeLimitUI->GetNode().ActiveSelf()) << "no booster is time-limited";
}

TEST_F(BoosterButton, TheCountdownTicksEachSecondAndEndsPastItsTime) {
  BtnMahjongProp& button = BtnMahjongProp::Build(*screen, PropType::BombCard, 0, 0);
  Run(0.1f);
  PropTimeLimitUI& countdown = *button.TimeLimitUI;
  int finished = 0;
  countdown.FinishAction = [&] { ++finished; };
  countdown.StartTimeLimit(TimeCenter::Instance().Now().AddSeconds(2.5));
  Run(0.1f);
  EXPECT_EQ(countdown.CenterTimeText->GetText(), "00:03");
  countdown.SetSelect(true);
  EXPECT_TRUE(countdown.TimeText->GetNode().ActiveSelf());
  EXPECT_FALSE(countdown.CenterTimeText->GetNode().ActiveSelf());

  // The clock moves on; only the per-second tick redraws it.
  Clock::Get().SetVirtual(true, DateTime::FromCivil(2025, 1, 6, 12, 0, 2));
  EXPECT_EQ(countdown.TimeText->GetText(), "00:03");
  EventManager::Instance().TriggerEvent(events::UpdateTimeBySeconds);
  EXPECT_EQ(countdown.TimeText->GetText(), "00:01");
  EXPECT_EQ(finished, 0);
  Clock::Get().SetVirtual(true, DateTime::FromCivil(2025, 1, 6, 12, 0, 5));
  EventManager::Instance().TriggerEvent(events::UpdateTimeBySeconds);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(countdown.Started());
  EXPECT_FALSE(countdown.GetNode().ActiveSelf());
  EventManager::Instance().TriggerEvent(events::UpdateTimeBySeconds);
  EXPECT_EQ(finished, 1) << "an ended countdown hears no more ticks";
}

}  // namespace
