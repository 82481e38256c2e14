// A time-limited booster's countdown: the time left as it shows it, its
// refresh by "UpdateTimeBySeconds", and its end, which drops the button's
// free selection.
#include "levelplay/prop_time_limit_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_center.h"
#include "levelplay/btn_mahjong_prop.h"

namespace {

DateTime In(double seconds) { return TimeCenter::Instance().Now().AddSeconds(seconds); }

struct PropTimeLimitUITest : UiFixture {};

TEST_F(PropTimeLimitUITest, TheCountdownShowsTheWholeSecondsLeftAndEndsOncePast) {
  PropTimeLimitUI& countdown = PropTimeLimitUI::Build(canvasNode);
  int finished = 0;
  countdown.FinishAction = [&] { ++finished; };
  struct Case {
    double in;
    const char* shows;  // nullptr: over
  };
  const Case cases[] = {
      {90.4, "01:31"},    // whole seconds, and one more
      {3700.4, "01:01"},  // an hour and more: hours and minutes
      {-0.5, "00:01"},    // cut toward zero
      {-1.5, "00:00"},   {-2.5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    finished = 0;
    countdown.StartTimeLimit(In(c.in));
    if (c.shows) {
      EXPECT_TRUE(countdown.GetNode().ActiveSelf());
      EXPECT_EQ(countdown.CenterTimeText->GetText(), c.shows);
      EXPECT_EQ(countdown.TimeText->GetText(), c.shows);
      EXPECT_EQ(finished, 0);
    } else {
      EXPECT_FALSE(countdown.GetNode().ActiveSelf());
      EXPECT_FALSE(countdown.Started());
      EXPECT_EQ(finished, 1);
    }
  }
}

TEST_F(PropTimeLimitUITest, TheCountdownRedrawsOnTheSecondsEventOnlyWhileItRuns) {
  PropTimeLimitUI& countdown = PropTimeLimitUI::Build(canvasNode);
  countdown.StartTimeLimit(In(90.4));
  scene.Step();
  countdown.CenterTimeText->SetText("stale");
  EventManager::Instance().TriggerEvent(events::UpdateTimeBySeconds);
  EXPECT_EQ(countdown.CenterTimeText->GetText(), "01:31");
  countdown.SetSelect(true);
  EXPECT_TRUE(countdown.TimeText->GetNode().ActiveSelf());
  EXPECT_FALSE(countdown.CenterTimeText->GetNode().ActiveSelf());
  countdown.GoneUI();
  countdown.CenterTimeText->SetText("stale");
  EventManager::Instance().TriggerEvent(events::UpdateTimeBySeconds);
  EXPECT_EQ(countdown.CenterTimeText->GetText(), "stale");
}

// A booster button carries the countdown hidden, since no booster is
// time-limited; the countdown's end unselects the button.
TEST_F(PropTimeLimitUITest, ABoosterButtonsCountdownEndUnselectsIt) {
  BtnMahjongProp& button = BtnMahjongProp::Build(canvasNode, PropType::BombCard, 0, 0);
  scene.Step();
  ASSERT_TRUE(button.TimeLimitUI);
  EXPECT_FALSE(button.TimeLimitUI->GetNode().ActiveSelf());
  EXPECT_FALSE(button.CanShowTimeLimit());
  ASSERT_TRUE(button.TimeLimitUI->FinishAction) << "the button hears its countdown end";
  button.TimeLimitUI->StartTimeLimit(In(-5));
  EXPECT_FALSE(button.TimeLimitUI->GetNode().ActiveSelf());
  EXPECT_FALSE(button.Select());
  EXPECT_FALSE(button.ImgSelect->ActiveSelf());
}

}  // namespace
