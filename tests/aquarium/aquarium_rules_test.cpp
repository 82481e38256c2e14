// The aquarium's rules on the stored records: tables, default fish,
// hunger, feeding, rewards and the turtle's visits.
#include <gtest/gtest.h>

#include "aquarium/core/aquarium_manager.h"
#include "aquarium/core/feed_vale_info.h"
#include "aquarium/core/fish_feed_manager.h"
#include "aquarium/core/fish_reward_manager.h"
#include "aquarium/tank/fish_config.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "aquarium/turtle/turtle_data_manager.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "framework/core/event_manager.h"
#include "framework/data/player_prefs_util.h"
#include "framework/data/status_manager.h"

namespace {
const char* kFishTable = "14_A_1_20_41#19_B_5_1_3#20_C_2_2_2#21_D_1_1_3#22_E_6_1_3#24_F_7_1_3";

class AquariumRules : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Shared().DeleteAll();
    m = &AquariumManager::Instance();
    m->LoadFishTable(kFishTable);
    m->m_CacheUserFishInfoListData = std::make_shared<UserFishInfoListData>();
  }
  UserFishInfo& Fish(double value, DateTime t) {
    UserFishInfo f;
    f.m_Id = 100000 + static_cast<int>(list().size());
    f.m_FishId = 20;
    f.m_FeedValue = value;
    f.m_LastUpdateFeedValueTime = f.m_LastRewardTime = t;
    list().push_back(f);
    return list().back();
  }
  std::vector<UserFishInfo>& list() { return m->GetUserFishInfoListData().m_List; }
  AquariumManager* m = nullptr;
  DateTime t0 = DateTime::FromCivil(2025, 1, 6, 12);
};

TEST_F(AquariumRules, TablesKeepFirstOfDuplicatesAndSkipMalformedRows) {
  int64_t before = logging::GetCounters().errors;
  m->LoadFishTable("7_a_1_1_2#7_b_2_1_2#8_c_x_1_2#9_d#10_e_9_1_2");
  ASSERT_EQ(m->GetFishConfigList().size(), 2u);
  EXPECT_EQ(m->GetFishConfig(7)->m_Name, "a");
  EXPECT_EQ(m->GetFishConfig(8), nullptr);   // not a number
  EXPECT_EQ(m->GetFishConfig(9), nullptr);   // too few fields
  EXPECT_EQ(m->GetFishConfig(10), nullptr);  // no such reward kind
  EXPECT_EQ(logging::GetCounters().errors - before, 4);
}

TEST_F(AquariumRules, BackgroundLocksAndNewUnlocks) {
  m->LoadBgTable("0_0#5_5");
  StatusManager::SetCurrentLevel(5);
  EXPECT_TRUE(m->IsBgLock(5));
  EXPECT_FALSE(m->IsBgLock(77));
  StatusManager::SetCurrentLevel(6);
  EXPECT_FALSE(m->IsBgLock(5));
  EXPECT_EQ(m->GetNewUnlockBGList(), std::vector<int>{5});
  int raised = 0;
  EventManager::Instance().RegisterEvent("UpdateBgUnlockRedPoint", nullptr, this,
                                         [&](const EventInfo&) { ++raised; });
  m->AddShowedUnlockBg(*m->GetBgConfig(5));
  m->AddShowedUnlockBg(*m->GetBgConfig(5));
  EventManager::Instance().RemoveEvent("UpdateBgUnlockRedPoint", nullptr, this);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(m->GetNewUnlockBGList().empty());
}

TEST_F(AquariumRules, RewardKindsMapByName) {
  PropType p{};
  EXPECT_TRUE(AquariumManager::TryGetPropType(FishRewardType::Frozen, p));
  EXPECT_EQ(p, PropType::Frozen);
  EXPECT_TRUE(AquariumManager::TryGetPropType(FishRewardType::Diamond, p));
  EXPECT_EQ(p, PropType::Diamond);
  EXPECT_FALSE(AquariumManager::TryGetPropType(static_cast<FishRewardType>(0), p));
  EXPECT_EQ(p, PropType::None);
}

TEST_F(AquariumRules, HungerWritesOncePerPeriodAndStopsAtZero) {
  UserFishInfo& f = Fish(100, t0);
  EXPECT_FALSE(FishFeedManager::UpdateFishFeedValue(f, t0.AddSeconds(118.5)));
  EXPECT_TRUE(FishFeedManager::UpdateFishFeedValue(f, t0.AddSeconds(121.2)));
  EXPECT_NEAR(f.m_FeedValue, 100 - 1.01, 1e-9);
  // Five hours away: one write takes all of it, never below zero.
  DateTime later = t0.AddSeconds(5 * 3600);
  EXPECT_TRUE(FishFeedManager::UpdateFishFeedValue(f, later));
  EXPECT_EQ(f.m_FeedValue, 0);
  EXPECT_EQ(f.m_StopGenerateTime, later);
  EXPECT_FALSE(FishFeedManager::UpdateFishFeedValue(f, later.AddSeconds(999)));
}

TEST_F(AquariumRules, FeedingLiftsByFiftyAndReportsWholeChanges) {
  for (double v : {0.0, 49.6, 75.5, 100.0}) Fish(v, t0);
  EXPECT_TRUE(FishFeedManager::Instance().CanFeed());
  std::vector<FeedValeInfo> changes;
  EventManager::Instance().RegisterEvent("PlayFishFeeding", nullptr, this, [&](const EventInfo& e) {
    for (size_t i = 0; i < e.ValueList.size(); ++i) changes.push_back(*e.At<FeedValeInfo>(i));
  });
  std::vector<UserFishInfo> fed = FishFeedManager::Instance().Feeding();
  EventManager::Instance().RemoveEvent("PlayFishFeeding", nullptr, this);
  EXPECT_EQ(fed.size(), 3u);
  EXPECT_EQ(list()[0].m_FeedValue, 50);
  EXPECT_DOUBLE_EQ(list()[1].m_FeedValue, 99.6);
  EXPECT_EQ(list()[2].m_FeedValue, 100);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[1].m_OldValue, 49);
  EXPECT_EQ(changes[1].m_NewValue, 99);
  EXPECT_TRUE(FishFeedManager::Instance().CanFeed());  // 50 itself still counts
  list()[0].m_FeedValue = 60;
  EXPECT_FALSE(FishFeedManager::Instance().CanFeed());
}

TEST_F(AquariumRules, RewardsAccrueUpToThreeAndSkipTheHungrySpan) {
  UserFishInfo& full = Fish(100, t0);
  FishRewardManager::Instance().UpdateRewardInfo(t0.AddSeconds(24 * 3600));
  EXPECT_EQ(full.m_CacheReward, 3);
  EXPECT_EQ(full.m_RewardRandomCount, 6);  // minimum = maximum = 2
  EXPECT_EQ(full.m_LastRewardTime, t0.AddSeconds(18 * 3600));
  // Hungry from hour 2 to hour 5, fed at 5: the first package comes at 9.
  UserFishInfo& gap = Fish(50, t0);
  gap.m_StopGenerateTime = t0.AddSeconds(2 * 3600);
  gap.m_LastUpdateFeedValueTime = t0.AddSeconds(5 * 3600);
  FishRewardManager::Instance().UpdateRewardInfo(t0.AddSeconds(9 * 3600 - 1));
  EXPECT_EQ(list()[1].m_CacheReward, 0);
  EXPECT_EQ(list()[1].m_StopGenerateTime, DateTime{});
  FishRewardManager::Instance().UpdateRewardInfo(t0.AddSeconds(9 * 3600));
  EXPECT_EQ(list()[1].m_CacheReward, 1);
}

TEST_F(AquariumRules, ClaimFindsThePickUpByItsExactStoredPosition) {
  UserCacheFishReward a{FishRewardType::Hint, 2, {1.123456f, -0.25f, 0.f}};
  UserCacheFishReward b{FishRewardType::Hint, 3, {1.1235f, -0.25f, 0.f}};
  FishRewardManager::Instance().AddUserCacheFishReward(a);
  FishRewardManager::Instance().AddUserCacheFishReward(b);
  EXPECT_EQ(FishRewardManager::Instance().GetUserCacheFishRewardList()[1].m_Pos, b.m_Pos);
  // The stored text gives the same floats back, so a claim finds its record.
  FishRewardManager::Instance().RewardUserCacheProps(b);
  std::vector<UserCacheFishReward> left = FishRewardManager::Instance().GetUserCacheFishRewardList();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].m_Count, 2);
  EXPECT_EQ(left[0].m_Pos, a.m_Pos);
}

TEST_F(AquariumRules, RecordsReadInTheLogAsFieldsAndKindsByName) {
  UserFishInfo& f = Fish(49.5, t0);
  f.m_CacheReward = 2;
  f.m_RewardRandomCount = 5;
  EXPECT_EQ(f.ToString(),
            "-------UserFishInfo-------\n"
            "m_Id:100000\nm_FishId:20\nm_BuyTime:0001-01-01T00:00:00\n"
            "m_LastRewardTime:2025-01-06T12:00:00\nm_CacheReward:2\nm_RewardRandomCount:5\n"
            "m_StopGenerateTime:0001-01-01T00:00:00\nm_LastUpdateFeedValueTime:2025-01-06T12:00:00\n"
            "m_FeedValue:49.5");
  EXPECT_EQ(m->GetUserFishInfoListData().ToString(), "UserFishInfoListData m_List:\n" + f.ToString());
  UserCacheFishReward pickUp{FishRewardType::BombCard, 3, {1.5f, -0.25f, 0.f}};
  EXPECT_EQ(pickUp.ToString(),
            "UserCacheFishReward:[ m_FishRewardType:BombCard m_Count:3 m_Pos:[1.5, -0.25, 0] ]");
  UserCacheFishRewardListData pickUps;
  EXPECT_EQ(pickUps.ToString(), "UserCacheFishRewardData m_List:") << "an empty list is its heading alone";
  pickUps.m_List = {pickUp, pickUp};
  EXPECT_EQ(pickUps.ToString(),
            "UserCacheFishRewardData m_List:\n" + pickUp.ToString() + "\n" + pickUp.ToString());
}

TEST(AquariumCatalogue, LookupsByItemAndId) {
  EXPECT_EQ(FishConfig::GetConfigByItemID(27), nullptr);
  EXPECT_EQ(FishConfig::GetConfigByItemID(26)->AssetName, "Fish_Sea_Turtle");
  EXPECT_EQ(FishConfig::GetConfigByID(26), nullptr);
  EXPECT_EQ(FishConfig::GetConfigByID(1004)->ItemID, 4);
  auto* deco = static_cast<const DecorationConfig*>(CollectionConfig::GetConfig(2024));
  ASSERT_NE(deco, nullptr);
  EXPECT_EQ(deco->AssetName, "Area3_Decoration_1");
  EXPECT_EQ(&FishConfig::GetFishDic(), &FishConfig::GetFishDic());
}

TEST(AquariumSwim, AnglesAcceptTwoOppositeCones) {
  glm::vec3 from{0, 0, 0};
  EXPECT_FLOAT_EQ(FishSwimManager::GetAngle({-1, 0, 0}, from), 0);
  EXPECT_FLOAT_EQ(FishSwimManager::GetAngle({1, 0, 0}, from), 180);
  EXPECT_LT(FishSwimManager::GetAngle({1, 0.01f, 0}, from), -179);
  EXPECT_FLOAT_EQ(NewFishEntity::GetScale(5, 0.8f), 0.8f * (1 - 5.f / 15 * 0.4f));
}

class TurtleRules : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Shared().DeleteAll();
    t = &TurtleDataManager::Instance();
    t->LoadTable("1_50_1_0_0#2_80_0_1_0");
  }
  TurtleDataManager* t = nullptr;
};

TEST_F(TurtleRules, VisitsComeAtLevelEightThenByCountedWins) {
  struct Case {
    int max, count;
    bool firstShow, lastVideo, show;
  } cases[] = {
      {7, 0, true, false, false}, {8, 0, true, false, true},  {8, 0, false, false, false},
      {9, 0, true, false, true},  {9, 4, false, false, true}, {9, 6, false, false, false},
      {9, 10, false, true, true}, {9, 4, false, true, false}, {9, 0, false, false, false},
  };
  for (const Case& c : cases) {
    StatusManager::SetCurrentMaxLevel(c.max);
    TurtleDataManager::SetTurtleSuccessLevel(c.count);
    TurtleDataManager::SetFirstShowTurtle(c.firstShow);
    TurtleDataManager::SetLastAdVideoSuccess(c.lastVideo);
    EXPECT_EQ(t->CanShowTurtle(), c.show) << c.max << " " << c.count;
  }
  t->LoadTable("");
  StatusManager::SetCurrentMaxLevel(8);
  TurtleDataManager::SetFirstShowTurtle(true);
  EXPECT_FALSE(t->CanShowTurtle());  // nothing to offer, no visit
}

TEST_F(TurtleRules, FirstOfferIsRowOneOrElseTheFirstRow) {
  EXPECT_EQ(t->GetCacheTurtleConfig()->m_Id, 1);
  ASSERT_EQ(t->GetCacheTurtleConfig()->m_RewardList.size(), 2u);
  EXPECT_EQ(t->GetCacheTurtleConfig()->m_RewardList[1].TypeId, 100);
  t->LoadTable("5_10#6_20");
  t->ClearCacheTurtleConfig();
  EXPECT_EQ(t->GetCacheTurtleConfig()->m_Id, 5);
}

TEST_F(TurtleRules, VideoBeforeTheCountdownStartsLeavesNoCountdown) {
  StatusManager::SetCurrentMaxLevel(9);
  t->CacheTurtleConfig();  // the bubble is set up
  t->VideoSuccess();       // paid while the bubble still grows; no tank is up
  t->StartCountdown();     // the grow ends
  EXPECT_FALSE(t->CountdownRunning());
  EXPECT_TRUE(TurtleDataManager::LastAdVideoSuccess());
  EXPECT_FALSE(TurtleDataManager::FirstClaimReward());
}
}  // namespace
