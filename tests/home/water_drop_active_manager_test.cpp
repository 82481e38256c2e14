/*
 * Checks the water-drop season, in which drops won in levels fill tiers in order and filled tiers
 * pay out. The saved record holds the running total, the season's start and end, and the index of
 * the last tier paid, -1 for none. Tests write that record before the manager starts, since
 * starting up is when it pays what is owed and replaces an ended season.
 */
#include "home/waterdrop/water_drop_active_manager.h"

#include "framework/core/event_manager.h"
#include "framework/core/time_util.h"
#include "home/live_fixture.h"
#include "home/tasks/task_manager.h"

namespace {

struct WaterDropTest : LiveFixture {
  void SetUp() override {
    LiveFixture::SetUp();
    StatusManager::SetCurrentMaxLevel(20);
    // The tiers need 10, 20 and 30 drops, 60 in total, and pay as many coins; the last adds one
    // hint.
    Table("WaterDropConfig", "1_10_2_10#2_20_2_20#3_30_2,100_30,1");
  }
  WaterDropActiveManager& Water() { return WaterDropActiveManager::Instance(); }
  void Win(int drops) {
    // Builds the manager first, so that it is there to hear FinishLevel.
    Water();
    LevelManager::Instance().ResetWaterDrop();
    LevelManager::Instance().LevelSuccessGetWaterDrop(drops);
    EventManager::Instance().TriggerEvent("FinishLevel", 21);
  }
  void Store(int total, int rewardLevel, int endFromNow) {
    int now = TimeUtil::GetNowTimeStamp();
    StatusManager::SetWaterDropPlayerData({total, now - 100, now + endFromNow, rewardLevel});
  }
};

TEST_F(WaterDropTest, ShippedTableIsReachableInThreeDays) {
  std::filesystem::remove(overlay / "Config" / "WaterDropConfig.txt");
  const auto& rows = Water().WaterDropConfigDatas();
  ASSERT_GE(rows.size(), 2u);
  int total = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Id, static_cast<int>(i) + 1);
    // At twelve drops a win, tiers this large cannot be completed two at a time.
    EXPECT_GE(rows[i].NeedQuantity, 12);
    EXPECT_LE(rows[i].RewardList.size(), 2u);
    total += rows[i].NeedQuantity;
  }
  EXPECT_LE(total, 15 * 12);  // five wins a day, twelve drops each
}

TEST_F(WaterDropTest, TierArithmetic) {
  struct Case {
    int total, level, inside;
    bool max;
  };
  // 59 is 10 + 20 + 29, so two tiers are full and 29 drops lie in the third. At 60 the level stays
  // at 2, the last index, instead of moving on to 3.
  for (Case c :
       {Case{0, 0, 0, false}, Case{10, 1, 0, false}, Case{59, 2, 29, false}, Case{60, 2, 30, true}}) {
    Store(c.total, 2, 86400);
    Restart<WaterDropActiveManager>();
    EXPECT_EQ(Water().level(), c.level) << c.total;
    EXPECT_EQ(Water().waterNum(), c.inside) << c.total;
    EXPECT_EQ(Water().IsMaxLevel(), c.max) << c.total;
  }
}

TEST_F(WaterDropTest, SurplusIsCutButTheTaskCountsEveryDrop) {
  Table("TaskConfig", "1_GetWaterDrop_50_20_102_1_100");
  TaskManager::Instance();
  Store(55, -1, 86400);
  // 55 + 10 would make 65. The season keeps 60 and the level's own count drops to 5, while the
  // task still gets 10.
  Win(10);
  EXPECT_EQ(Water().PlayerData()->WaterNum, 60);
  EXPECT_EQ(LevelManager::Instance().LevelSuccessGetWater(), 5);
  const TaskData* task = TaskManager::Instance().GetTaskPlayerData(TaskType::GetWaterDrop);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->Progress, 10);
  EXPECT_TRUE(Water().HasGetWater());
}

TEST_F(WaterDropTest, GrantingATierPaysEveryPendingTierOnce) {
  Store(0, -1, 86400);
  Win(35);  // two tiers filled
  int coins = Player().Coins;
  // 35 drops fill tiers 0 and 1 with 5 left over. Granting index 1 also pays index 0, 10 + 20
  // coins, and the two later calls pay nothing because RewardLevel is already 1.
  Water().GetLevelReward(Water().level() - 1);
  EXPECT_EQ(Player().Coins, coins + 30);
  EXPECT_EQ(Count("WaterdropPrize"), 2);
  Water().GetLevelReward(1);
  Water().GetLevelReward(0);
  EXPECT_EQ(Player().Coins, coins + 30);
  EXPECT_EQ(Water().PlayerData()->RewardLevel, 1);
}

TEST_F(WaterDropTest, AnEndedSeasonPaysItsFilledTiersBeforeItIsReplaced) {
  Store(35, -1, -10);
  int coins = Player().Coins;
  Water();
  EXPECT_EQ(Player().Coins, coins + 30);
  EXPECT_EQ(Water().PlayerData()->WaterNum, 0);
  EXPECT_EQ(Water().PlayerData()->RewardLevel, -1);
  EXPECT_EQ(Water().ActiveRemainTime(), 3 * 86400);
}

TEST_F(WaterDropTest, ActivationCatchesUpSilentlyAndOpensOnlyAboveLevelEleven) {
  Store(60, -1, 86400);
  int coins = Player().Coins, hints = Player().HintPropCount;
  Water();
  EXPECT_EQ(Player().Coins, coins + 60);
  EXPECT_EQ(Player().HintPropCount, hints + 1);
  EXPECT_FALSE(Water().HasGetWater());
  EXPECT_FALSE(Water().TakeUnlockPopUp());  // opened in an earlier run

  Restart<WaterDropActiveManager>();
  StatusManager::SetCurrentMaxLevel(11);
  EXPECT_FALSE(Water().isUnlock());
  StatusManager::SetCurrentMaxLevel(12);
  Win(3);
  // Taking the notice also clears it, so the second call finds none.
  EXPECT_TRUE(Water().TakeUnlockPopUp());
  EXPECT_FALSE(Water().TakeUnlockPopUp());
}

}  // namespace
