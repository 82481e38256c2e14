// The in-level streak pop-up: which boosters it shows for a streak, and its
// fade in, pop-ins, hold and fade out before it hands over the boosters.
#include "home/winstreak/win_streak_game_reward_pop_ui.h"

#include <gtest/gtest.h>

#include <optional>

#include "home/home_fixture.h"
#include "levelplay/game_manager.h"

namespace {

struct WinStreakGameRewardPopUITest : HomeFixture {
  WinStreakGameRewardPopUI& Pop(int streak) {
    GameManager::Instance().CurWinStreakData().WinningStreakCount = streak;
    return WinStreakGameRewardPopUI::Build(*screen);
  }
  static int Shown(WinStreakGameRewardPopUI& pop) {
    int n = 0;
    for (Ref<Node>& icon : pop.PropsIcon) n += icon->ActiveSelf();
    return n;
  }
};

TEST_F(WinStreakGameRewardPopUITest, ShowsOneMoreBoosterForEachStepUpToFour) {
  struct Case {
    int streak, icons;
  };
  for (Case c : {Case{0, 4}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{7, 4}}) {
    SCOPED_TRACE(c.streak);
    WinStreakGameRewardPopUI& pop = Pop(c.streak);
    EXPECT_FALSE(pop.GetNode().ActiveSelf());  // nothing shows it by itself
    pop.PlayAnim({});
    EXPECT_EQ(pop.WinningStreakCount(), c.streak);
    EXPECT_EQ(Shown(pop), c.icons);
    EXPECT_FLOAT_EQ(pop.CanvasGroup->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(pop.TrophyIcon->GetNode().localScale.x, 0.f);
    pop.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(WinStreakGameRewardPopUITest, FadesInPopsHoldsFadesOutAndHandsOverTheBoosters) {
  WinStreakGameRewardPopUI& pop = Pop(2);
  std::optional<WinStreakRewardData> got;
  pop.PlayAnim([&](WinStreakRewardData d) { got = d; });
  EXPECT_TRUE(pop.GetNode().ActiveSelf());
  Run(0.25f);
  EXPECT_FLOAT_EQ(pop.CanvasGroup->Alpha(), 1.f);
  EXPECT_TRUE(pop.ParticleSystem->IsPlaying());
  Run(0.35f);  // the trophy is in; the boosters are coming
  EXPECT_FLOAT_EQ(pop.TrophyIcon->GetNode().localScale.x, 1.f);
  EXPECT_LT(pop.PropsIcon[0]->localScale.x, 1.f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(pop.PropsIcon[0]->localScale.x, 1.f);
  EXPECT_FLOAT_EQ(pop.PropsIcon[1]->localScale.x, 1.f);  // together with the first
  Run(0.9f);                                             // held for a second
  EXPECT_FALSE(got.has_value());
  EXPECT_TRUE(pop.GetNode().ActiveSelf());
  Run(0.3f);
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(pop.GetNode().ActiveSelf());
  EXPECT_FALSE(pop.ParticleSystem->GetNode().ActiveSelf());
  EXPECT_EQ(got->RewardHintCardCount, 1);
  EXPECT_EQ(got->RewardAddTimeCardCount, 1);
  EXPECT_EQ(got->RewardBomobCardCount, 0);
}

}  // namespace
