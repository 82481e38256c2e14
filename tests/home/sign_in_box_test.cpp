// The sign-in gift box's clips, as the calendar and the claim dialog play
// them: each day's box shows its state, and today's box, once tapped, opens
// in the claim dialog, idles open and fades with the claim.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_manager.h"
#include "home/live_fixture.h"
#include "home/signin/daily_reward_manager.h"
#include "home/signin/gift_box.h"
#include "home/signin/panel_pop_daily_claim_reward.h"
#include "home/signin/panel_pop_daily_reward.h"

namespace {

struct SignInBox : LiveFixture {
  DailyRewardManager& Daily() { return DailyRewardManager::Instance(); }
  void TearDown() override {
    CloseDialogs();
    LiveFixture::TearDown();
  }
  // Day 1 claimed yesterday; day 2 is open today.
  PanelPopDailyReward& OpenOnDayTwo() {
    std::optional<DailyConfig> row = Daily().SignIn();
    EXPECT_TRUE(row);
    if (row) Daily().DoReward(*row, false);
    At(2025, 1, 7, 12);
    Daily().InitDailySignIn();
    UIManager::Instance().ShowUI<PanelPopDailyReward>();
    Frames(1);
    auto* calendar = UIManager::Instance().GetUI<PanelPopDailyReward>();
    EXPECT_TRUE(calendar);
    if (calendar)
      openingAlpha = calendar->m_DailyItems[0]->m_BoxSkeletonAni->GetNode().Get<CanvasGroup>()->alpha;
    Run(0.5f);
    return *calendar;
  }
  float openingAlpha = -1.f;
  static Node& Lid(ClipPlayer& box) { return *box.GetNode().Find("Fit/Squash/Lid"); }
};

TEST_F(SignInBox, EachDaysBoxPlaysItsStateAndTodaysWriggles) {
  PanelPopDailyReward& calendar = OpenOnDayTwo();
  ASSERT_EQ(calendar.m_DailyItems.size(), 7u);
  ClipPlayer& claimed = *calendar.m_DailyItems[0]->m_BoxSkeletonAni;
  ClipPlayer& today = *calendar.m_DailyItems[1]->m_BoxSkeletonAni;
  EXPECT_EQ(claimed.Current(), gift_box::kClaimedLoop);
  EXPECT_EQ(today.Current(), gift_box::kWaiting);
  EXPECT_FLOAT_EQ(today.Speed(), 0.7f);
  for (size_t i = 2; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calendar.m_DailyItems[i]->m_BoxSkeletonAni->Current(), gift_box::kStatic);
  }
  // Hidden at once when built, every box has faded in with the calendar.
  EXPECT_LT(openingAlpha, 0.5f);
  for (const Ref<DailyItem>& item : calendar.m_DailyItems)
    EXPECT_FLOAT_EQ(item->m_BoxSkeletonAni->GetNode().Get<CanvasGroup>()->alpha, 1.f);
  // The claimed box stands open, its lid off; a closed one keeps it on.
  ClipPlayer& later = *calendar.m_DailyItems[2]->m_BoxSkeletonAni;
  EXPECT_GT(Lid(claimed).localPosition.y, Lid(later).localPosition.y + 30.f);
  // Today's box moves: its body squashes and stretches in turn.
  Node& body = *today.GetNode().Find("Fit/Squash");
  float lowest = 1.f, highest = 1.f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    lowest = std::min(lowest, body.localScale.y);
    highest = std::max(highest, body.localScale.y);
  }
  EXPECT_LT(lowest, 0.95f);
  EXPECT_GT(highest, 1.04f);
}

TEST_F(SignInBox, TheTappedBoxOpensInTheClaimDialogIdlesOpenAndFadesWithTheClaim) {
  PanelPopDailyReward& calendar = OpenOnDayTwo();
  calendar.m_DailyItems[1]->m_Btn->GetButton().onClick();
  Frames(2);
  auto* claim = UIManager::Instance().GetUI<PanelPopDailyClaimReward>();
  ASSERT_TRUE(claim);
  ClipPlayer& box = *claim->m_BoxSkeletonAni;
  const float closedLid = Lid(box).localPosition.y;
  // The opening plays once at double speed as the dialog has shown.
  for (int i = 0; i < 120 && box.Current() != gift_box::kOpen; ++i) Frames(1);
  ASSERT_EQ(box.Current(), gift_box::kOpen);
  EXPECT_FLOAT_EQ(box.Speed(), 2.f);
  Run(0.5f);
  EXPECT_GT(Lid(box).localPosition.y, closedLid + 30.f);
  EXPECT_TRUE(box.GetNode().Find("Fit/Rays")->ActiveSelf());
  EXPECT_EQ(box.Current(), gift_box::kOpen) << "the idle loop waits a second";
  Run(0.6f);
  EXPECT_EQ(box.Current(), gift_box::kOpenLoop);
  EXPECT_FLOAT_EQ(box.Speed(), 1.f);
  EXPECT_TRUE(box.IsPlaying());
  Run(0.5f);
  claim->m_ClaimBtn->GetButton().onClick();
  Run(0.2f);
  EXPECT_EQ(box.GetNode().Get<CanvasGroup>()->alpha, 0.f);
}

}  // namespace
