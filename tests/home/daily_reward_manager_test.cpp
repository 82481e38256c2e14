/*
 * Checks the daily sign-in: which table row a claim gives, when the game day turns, and how the
 * counters move on missed, repeated and full cycles. Tests set the clock, call InitDailySignIn to
 * bring the stored state up to that time, and then claim. Claiming has two steps, since SignIn
 * picks the row and moves the counters while DoReward hands out the goods.
 */
#include "home/signin/daily_reward_manager.h"

#include "home/live_fixture.h"

namespace {

struct DailyRewardTest : LiveFixture {
  DailyRewardManager& Daily() { return DailyRewardManager::Instance(); }
  // A claim with its grant, as a tap on today's day does.
  bool Claim() {
    // SignIn gives no row when today is already claimed or the table has none for the day, and
    // then nothing may be granted.
    std::optional<DailyConfig> row = Daily().SignIn();
    if (!row) return false;
    Daily().DoReward(*row, false);
    return true;
  }
};

TEST_F(DailyRewardTest, ShippedTableHoldsSevenDaysInOrderWithAtMostTwoRewards) {
  const auto& rows = Daily().GetDailyConfigList();
  ASSERT_EQ(rows.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(rows[i].m_Id, i);
    EXPECT_GE(rows[i].m_RewardList.size(), 1u);
    EXPECT_LE(rows[i].m_RewardList.size(), 2u);
  }
}

TEST_F(DailyRewardTest, GameDayTurnsAtFourUtc) {
  At(2025, 1, 6, 23);
  EXPECT_TRUE(Claim());
  EXPECT_EQ(DailyRewardManager::DailySignInDays(), 1);
  // It is 7 January by the calendar, but the game day of the 6th runs until 04:00, so the claim
  // made at 23:00 still counts as today's. The time left is 30 minutes, or 1800 seconds.
  At(2025, 1, 7, 3, 30);
  Daily().InitDailySignIn();
  EXPECT_TRUE(Daily().IsTodaySigned());
  EXPECT_FALSE(Claim());
  EXPECT_EQ(Daily().GetRefreshRemainTime(), 30 * 60);
  At(2025, 1, 7, 4);
  Daily().InitDailySignIn();
  EXPECT_FALSE(Daily().IsTodaySigned());
  // Days are indexed from 0, so after one claim the second day, index 1, is open.
  EXPECT_TRUE(Daily().CanClaim(1));
  EXPECT_EQ(Daily().GetRefreshRemainTime(), 86400);
  EXPECT_TRUE(Claim());
  EXPECT_EQ(DailyRewardManager::DailySignInDays(), 2);
  EXPECT_EQ(DailyRewardManager::DailyContinuousDays(), 2);
}

TEST_F(DailyRewardTest, SkippedDayStartsOverAndFullCycleWrapsKeepingTheStreak) {
  EXPECT_TRUE(Claim());
  At(2025, 1, 8, 12);  // day of 7 January missed
  Daily().InitDailySignIn();
  EXPECT_EQ(DailyRewardManager::DailySignInDays(), 0);
  EXPECT_EQ(DailyRewardManager::DailyContinuousDays(), 0);
  // Seven claims from 8 to 14 January fill the cycle. The day counter returns to 0 when the state
  // is brought up to the 15th, while the streak goes on from 7 to 8.
  for (int day = 0; day < 7; ++day) {
    At(2025, 1, 8 + day, 12);
    Daily().InitDailySignIn();
    ASSERT_TRUE(Claim()) << day;
  }
  EXPECT_TRUE(Daily().IsTodaySigned());
  At(2025, 1, 15, 12);
  Daily().InitDailySignIn();
  EXPECT_EQ(DailyRewardManager::DailySignInDays(), 0);
  EXPECT_TRUE(Claim());
  EXPECT_EQ(Last("ClaimDailyReward")[1],
            (std::pair<std::string, json::Value>{"cday", 8}));  // goes on counting, a number
}

TEST_F(DailyRewardTest, ClaimGrantsOnceAndVideoGrantRepeatsTheCounters) {
  // Rows are split by # and fields by underscores. The first row is day 0 with 100 coins and 1
  // hint, so two grants add 200 coins and 2 hints.
  Table("DailyConfig",
        "0_100_1_0_0_0_0_0#1_0_0_0_0_0_0_0#2_0_0_0_0_0_0_0#3_0_0_0_0_0_0_0#"
        "4_0_0_0_0_0_0_0#5_0_0_0_0_0_0_0#6_0_0_0_0_0_0_0");
  Daily().InitConfigData();
  int coins = Player().Coins, hints = Player().HintPropCount;
  std::optional<DailyConfig> row = Daily().SignIn();
  ASSERT_TRUE(row);
  Daily().DoReward(*row, false);
  Daily().DoReward(*row, true);
  EXPECT_EQ(Player().Coins, coins + 200);
  EXPECT_EQ(Player().HintPropCount, hints + 2);
  ASSERT_EQ(Count("ClaimDailyReward"), 1);
  ASSERT_EQ(Count("ClaimDoubleDailyReward"), 1);
  // DoReward does not move the counters, so the doubled grant reports the same parameters as the
  // first.
  EXPECT_EQ(Last("ClaimDailyReward"), Last("ClaimDoubleDailyReward"));
}

TEST_F(DailyRewardTest, ClockSetBackReadsAsClaimedWithoutTouchingCounters) {
  EXPECT_TRUE(Claim());
  // Three days before the claim. The day reads as signed, so turning the clock back opens no
  // second claim, and neither counter is reset.
  At(2025, 1, 3, 12);
  Daily().InitDailySignIn();
  EXPECT_TRUE(Daily().IsTodaySigned());
  EXPECT_EQ(DailyRewardManager::DailySignInDays(), 1);
  EXPECT_EQ(DailyRewardManager::DailyContinuousDays(), 1);
}

TEST_F(DailyRewardTest, MalformedRowsAreSkippedAndAShortTableLeavesTheDayOpen) {
  // Outer spaces and line breaks are tolerated. The row with x and the blank piece are dropped,
  // which leaves days 0 and 2 as the two rows.
  Table("DailyConfig", "  0_10_0_0_0_0_0_0 #\n1_x_0#\n#2_0_0_0_0_0_0_0_5");
  Daily().InitConfigData();
  const auto& rows = Daily().GetDailyConfigList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].m_RewardList.back().m_PropType, PropType::None);  // a field past the seventh
  EXPECT_TRUE(Claim());
  At(2025, 1, 7, 12);
  EXPECT_TRUE(Claim());
  At(2025, 1, 8, 12);
  // The third claim would need a third row. It fails without counting the day, so the counter
  // stays at 2.
  EXPECT_FALSE(Claim());
  EXPECT_EQ(DailyRewardManager::DailySignInDays(), 2);
  EXPECT_EQ(DailyRewardManager::CreateDailyRewardInfo(0, 1).m_PropType, PropType::None);
}

TEST_F(DailyRewardTest, PopUpFlagsHoldForOneGameDay) {
  EXPECT_TRUE(Daily().CanShowDailyDialog());
  EXPECT_FALSE(Daily().IsPlayedGame());
  Daily().SetCanShowDailyDialog(false);
  Daily().SetPlayedGame(true);
  EXPECT_FALSE(Daily().CanShowDailyDialog());
  EXPECT_TRUE(Daily().IsPlayedGame());
  // The flags lapse by the clock alone: no InitDailySignIn call comes between the time change and
  // the reads.
  At(2025, 1, 7, 4);
  EXPECT_TRUE(Daily().CanShowDailyDialog());
  EXPECT_FALSE(Daily().IsPlayedGame());
}

}  // namespace
