/*
 * Pins down the quest features in their switched-off state: the manager accepts calls but grants
 * and saves nothing, while the rows, the reward preview and the level node still draw and react.
 * Widgets are built on the fixture's screen, given hand-made data and tapped, and the effects are
 * read from callbacks, analytics and node visibility. Data is passed in directly because the
 * manager supplies none.
 */
#include <gtest/gtest.h>

#include "framework/core/event_manager.h"
#include "home/dormant/achievement_item.h"
#include "home/dormant/dormant_fixture.h"
#include "home/dormant/obj_player_level.h"
#include "home/dormant/quest_item.h"
#include "home/dormant/quest_reward_preview.h"

namespace {

using QuestLayer = DormantFixture;

TEST_F(QuestLayer, ManagerAnswersNothing) {
  auto& quests = QuestManager::Instance();
  quests.Record(QuestType::Revive, 1);
  quests.GameComplete(true);
  quests.GameFailure();
  for (int id : {-1, 0, 7, 100}) {
    EXPECT_FALSE(quests.CollectQuestScore(id));
    EXPECT_FALSE(quests.CollectAchievementReward(id));
  }
  // The calls above must also leave no trace in the saved preferences.
  EXPECT_FALSE(Prefs::Shared().Has("CurAllQuestData"));
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ((QuestReward{static_cast<QuestRewardType>(7), 1}.GetPropType()), PropType::Coin);
  EXPECT_EQ((QuestReward{QuestRewardType::Piece_1_2, 1}.GetPropType()), PropType::Piece);
}

TEST_F(QuestLayer, MilestoneTableIsBuiltOnce) {
  const auto& a = QuestRewardConfig::GetList();
  ASSERT_EQ(a.size(), 10u);
  // The same address on both calls means a caller may hold on to the reference.
  EXPECT_EQ(&a, &QuestRewardConfig::GetList());
  EXPECT_EQ(a[4].m_ID, 4);
  ASSERT_EQ(a[4].m_RewardList.size(), 2u);
  EXPECT_EQ(a[4].m_RewardList[0].m_Type, QuestRewardType::Piece_1_2);
  // An ID is not always the position in the list: row 4 has ID 4, but row 9 has ID 104.
  EXPECT_EQ(a[9].m_ID, 104);
  EXPECT_EQ(a[9].m_RewardList[1].m_Num, 750);
  EXPECT_EQ(a[7].m_TargetScore, 60);
}

TEST_F(QuestLayer, AchievementTargetsAndRow) {
  AchievementConfig config{1, QuestType::CardPair, 30, 20, 15, {5, 10}, "Match pairs"};
  EXPECT_EQ(config.GetTargetValue(0), 5);
  EXPECT_EQ(config.GetTargetValue(1), 10);
  // Index 2 lies past the two listed targets, so 50 is computed from the config's other numbers.
  EXPECT_EQ(config.GetTargetValue(2), 50);

  auto& row = AchievementItem::Build(*screen, 0);
  Frames(1);
  std::vector<QuestType> went;
  AchievementData data{config, {1, 12, 1}};
  row.InitUI(
      data, [&](QuestType t) { went.push_back(t); }, nullptr);
  EXPECT_EQ(row.m_Rect.progressText->GetText(), "12/10");
  // The text shows the true 12 of 10, while the bar stops at full instead of reaching 1.2.
  EXPECT_FLOAT_EQ(row.m_Rect.progress->FillAmount(), 1.f);
  EXPECT_TRUE(row.m_Rect.collectBtn->GetNode().ActiveSelf());
  EXPECT_FALSE(row.m_Rect.inProgressBtn->GetNode().ActiveSelf());
  Tap(*row.m_Rect.collectBtn);  // refused by the layer: nothing follows

  data.m_Data.progress = 3;
  row.InitUI(
      data, [&](QuestType t) { went.push_back(t); }, nullptr);
  EXPECT_TRUE(row.m_Rect.inProgressBtn->GetNode().ActiveSelf());
  Tap(*row.m_Rect.inProgressBtn);
  // One entry only: the earlier tap on the collect button did not call the go action.
  EXPECT_EQ(went, std::vector<QuestType>{QuestType::CardPair});
  EXPECT_EQ(Last("AchievementGo"), (AnalyticsParams{{"param", "CardPair"}}));
}

TEST_F(QuestLayer, QuestRowShowsItsState) {
  auto& row = QuestItem::Build(*screen, 0);
  Frames(1);
  QuestData data{{3, QuestType::UseProp, QuestCycleType::Day, 4, 10, "Use props"}, {3, 4, true}};
  row.InitUI(data, nullptr, nullptr);
  EXPECT_TRUE(row.m_Rect.collected->ActiveSelf());
  EXPECT_EQ(row.m_Rect.inProgressText->GetText(), "Go");
  data.m_Data = {3, 1, false};
  row.InitUI(data, nullptr, nullptr);
  EXPECT_TRUE(row.m_Rect.inProgressBtn->GetNode().ActiveSelf());
  // The tap is still reported to analytics even though there is no action to call.
  Tap(*row.m_Rect.inProgressBtn);  // no go action: skipped
  EXPECT_EQ(Last("QuestGo"), (AnalyticsParams{{"param", "UseProp"}}));
}

TEST_F(QuestLayer, PreviewTogglesAndRefills) {
  auto& preview = QuestRewardPreview::Build(*screen);
  Frames(1);
  preview.Init();
  const auto& table = QuestRewardConfig::GetList();
  preview.ShowUI(table[4], glm::vec3(0.f));
  Run(0.4f);
  EXPECT_TRUE(preview.m_IsShow);
  EXPECT_EQ(preview.m_List.size(), 2u);
  // Asking again for the milestone already on show closes the preview.
  preview.ShowUI(table[4], glm::vec3(0.f));
  Run(0.4f);
  EXPECT_FALSE(preview.m_IsShow);
  EXPECT_FALSE(preview.m_ShowRect->ActiveSelf());
  preview.ShowUI(table[0], glm::vec3(1.f, 0.f, 0.f));
  Run(0.4f);
  EXPECT_TRUE(preview.m_ShowRect->ActiveSelf());
  // The list held two rewards for the earlier milestone; one is left, so a refill replaces the old
  // entries instead of adding to them.
  EXPECT_EQ(preview.m_List.size(), 1u);
  EXPECT_EQ(preview.m_List[0]->m_RewardText->GetText(), "x100");
}

TEST_F(QuestLayer, PlayerLevelLocksByLevel) {
  PlayerlevelTemplate row;
  // Bars separate the fields: the second is the level, and the last is a comma-separated list of
  // areas.
  row.ReadData("3|5|2|0|True|1,4");
  EXPECT_EQ(row.LevelID, 5);
  EXPECT_TRUE(row.Exist);
  EXPECT_EQ(row.UnlockArea, (std::vector<int>{1, 4}));

  std::vector<int> asked;
  auto& node = ObjPlayerLevel::Build(*screen);
  Frames(1);
  // Exactly the row's level, which is already enough to unlock it; level 4 below is one short.
  Player().PlayerLevel = 5;
  node.SetData(row, {40, 0, 0}, [&](int id) { asked.push_back(id); });
  EXPECT_TRUE(node.Unlocked());
  EXPECT_FLOAT_EQ(node.m_Box->GetNode().localScale.x, 0.35f);
  node.OnBtnBoxClick();
  EXPECT_TRUE(asked.empty());
  Player().PlayerLevel = 4;
  node.SetData(row, {40, 0, 0}, [&](int id) { asked.push_back(id); });
  EXPECT_FALSE(node.Unlocked());
  EXPECT_FALSE(node.ImgBg->GetNode().ActiveSelf());
  Tap(*node.BtnBox);
  // A locked box passes on the row's LevelID, 5, not the 3 that begins the row.
  EXPECT_EQ(asked, std::vector<int>{5});
  EventManager::Instance().TriggerEvent("CloseObjBeforPanel");
  EXPECT_FALSE(node.BtnBox->GetNode().ActiveSelf());
}

}  // namespace
