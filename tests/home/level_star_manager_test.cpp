/*
 * Plays wins against the star meter and checks what it pays, when it pays, and that no row pays
 * twice. A win hands its stars to LevelManager and then fires FinishLevel, on which the star
 * manager adds them to its meter. The meter and the number of rows already paid live in the save
 * behind StatusManager, so a test can plant a save, restart the manager and see what loading alone
 * pays.
 */
#include "home/stars/level_star_manager.h"

#include "home/stars/home_btn_level_star.h"

#include "framework/core/event_manager.h"
#include "home/live_fixture.h"

namespace {

struct LevelStarTest : LiveFixture {
  void SetUp() override {
    LiveFixture::SetUp();
    StatusManager::SetCurrentMaxLevel(5);
    // Fields are id, stars needed, item and count: row 1 asks 10 stars for 100 coins, row 2 asks 2
    // for one hint, row 3 asks 3 for 50 coins. The base SetUp has to run first, since it empties
    // and makes the folder this is written to.
    Table("LevelStarRewardConfig", "1_10_2_100#2_2_100_1#3_3_2_50");
  }
  LevelStarManager& Stars() { return LevelStarManager::Instance(); }
  void Win(int stars) {
    // Makes the manager if there is none yet, so that it is there to hear the event below.
    Stars();
    LevelManager::Instance().LevelSuccessGetLevelStar(stars);
    EventManager::Instance().TriggerEvent("FinishLevel", 6);
  }
  LevelStarPlayerData& Data() { return *Stars().PlayerData(); }
};

TEST_F(LevelStarTest, ShippedTableCoversTheLevelSet) {
  // Takes away the short table from SetUp so that the shipped one is read; it has to go before the
  // manager loads its rows.
  std::filesystem::remove(overlay / "Config" / "LevelStarRewardConfig.txt");
  const auto& rows = Stars().LevelStarConfigDatas();
  ASSERT_GT(rows.size(), 100u);
  int total = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Id, static_cast<int>(i) + 1);
    // With at least three stars to a row, the three stars of one win can't fill two rows.
    EXPECT_GE(rows[i].NeedQuantity, 3);
    EXPECT_EQ(rows[i].RewardList.size(), 1u);
    total += rows[i].NeedQuantity;
  }
  EXPECT_GE(total, 3 * 2000);
}

TEST_F(LevelStarTest, LockedUntilLevelThreeThenOneLevelUpPerWin) {
  StatusManager::SetCurrentMaxLevel(2);
  Win(3);
  EXPECT_EQ(Stars().PlayerData(), nullptr);
  StatusManager::SetCurrentMaxLevel(3);
  Win(3);
  ASSERT_NE(Stars().PlayerData(), nullptr);
  Data().StarNum = 9;
  Win(3);  // 12 of 10: level 1 reached, 2 left, and row 2 needs 2: still one level-up
  EXPECT_EQ(Data().StarLevel, 1);
  EXPECT_EQ(Data().StarNum, 2);
  EXPECT_TRUE(Stars().LastGain().levelUp);
}

TEST_F(LevelStarTest, ALevelUpPaysAtTheWinSoAKillBeforeHomeLosesNothing) {
  StatusManager::SetCurrentMaxLevel(3);
  int coins = Player().Coins;
  Data().StarNum = 8;
  Win(3);
  EXPECT_EQ(Player().Coins, coins + 100);
  EXPECT_EQ(Stars().LastGain().granted.size(), 1u);
  EXPECT_EQ(Stars().GetLevelReward(1).size(), 0u);  // the home animation's grant finds it paid
  Restart<LevelStarManager>();
  EXPECT_EQ(Player().Coins, coins + 100);
  EXPECT_EQ(StatusManager::LevelStarPlayerData()->RewardLevel, 1);
}

TEST_F(LevelStarTest, LoadCatchesUpEveryReachedLevelOnce) {
  // Two levels reached and none paid, so loading owes rows 1 and 2: 100 coins and one hint.
  LevelStarPlayerData stored{.StarLevel = 2, .StarNum = 0, .RewardLevel = 0};
  StatusManager::SetLevelStarPlayerData(stored);
  int coins = Player().Coins, hints = Player().HintPropCount;
  Restart<LevelStarManager>();
  Stars();
  EXPECT_EQ(Player().Coins, coins + 100);
  EXPECT_EQ(Player().HintPropCount, hints + 1);
  Restart<LevelStarManager>();
  Stars();
  EXPECT_EQ(Player().Coins, coins + 100);
}

TEST_F(LevelStarTest, TheLastRowPaysOnceAndLaterFillsPayNothing) {
  // One star short of the last row's 3. Filling it pays 50 coins, but StarLevel stays 2 because no
  // row follows.
  LevelStarPlayerData stored{.StarLevel = 2, .StarNum = 2, .RewardLevel = 2};
  StatusManager::SetLevelStarPlayerData(stored);
  int coins = Player().Coins;
  Win(1);
  EXPECT_EQ(Player().Coins, coins + 50);
  EXPECT_EQ(Data().StarLevel, 2);
  EXPECT_EQ(Stars().LastGain().granted.size(), 1u);
  Win(3);
  EXPECT_TRUE(Stars().LastGain().levelUp);
  EXPECT_TRUE(Stars().LastGain().granted.empty());  // the box shows nothing it doesn't give
  EXPECT_EQ(Player().Coins, coins + 50);
}

// The chest's bar at home: its count, and a bar that reads full exactly when
// the goal is met, though the meter fills it to 82 % of its image.
TEST_F(LevelStarTest, TheHomeBarShowsItsCountAndLooksFullAtTheGoal) {
  StatusManager::SetLevelStarPlayerData(LevelStarPlayerData{.StarLevel = 0, .StarNum = 4, .RewardLevel = 0});
  Restart<LevelStarManager>();
  LevelManager::Instance().ResetLevelStar();  // no won level to replay
  HomeBtnLevelStar& button = HomeBtnLevelStar::Build(*screen);
  Frames(2);
  EXPECT_EQ(button.ProgressTxt->GetText(), "4/10");
  Node& fill = button.ProgressImg->GetNode();
  glm::vec2 bar = fill.Parent()->RectSize();
  float drawnAtGoal = fill.RectSize().x * HomeBtnLevelStar::GetProgressValue(1.f);
  // The fill's left edge, measured from its parent's centre. An edge at -50 with 100 drawn ends at
  // +50, which is the symmetry checked next.
  float left = fill.localPosition.x - fill.RectSize().x / 2.f;
  EXPECT_NEAR(left + drawnAtGoal, -left, 0.5f) << "full at the goal, as wide as its frame's inside";
  EXPECT_LT(-left, bar.x / 2.f);
}

}  // namespace
