// The sign-in calendar as it reads: every day's title and reward counts
// stand on the card's face, clear of its border and lip, and today's white
// title has a dark edge on its gold card.
#include <gtest/gtest.h>

#include "framework/ui/ui_manager.h"
#include "home/live_fixture.h"
#include "home/signin/daily_item.h"
#include "home/signin/daily_reward_manager.h"
#include "home/signin/panel_pop_daily_reward.h"

namespace {

struct SignInLook : LiveFixture {
  void TearDown() override {
    CloseDialogs();
    LiveFixture::TearDown();
  }
};

TEST_F(SignInLook, TitlesAndCountsStandOnTheCardsFace) {
  DailyRewardManager::Instance().InitDailySignIn();
  UIManager::Instance().ShowUI<PanelPopDailyReward>();
  Run(0.5f);
  auto* calendar = UIManager::Instance().GetUI<PanelPopDailyReward>();
  ASSERT_TRUE(calendar);
  ASSERT_EQ(calendar->m_DailyItems.size(), 7u);
  for (auto& item : calendar->m_DailyItems) {
    Node& card = item->GetNode();
    SCOPED_TRACE(card.Name());
    Rect face = CardFace(card);
    std::vector<Text*> texts = card.GetAllInChildren<Text>();
    ASSERT_GE(texts.size(), 2u) << "a title and at least one count";
    for (Text* text : texts) {
      Rect box = In(card, text->GetNode());
      EXPECT_LE(box.max.y, face.max.y + 0.5f) << "\"" << text->GetText() << "\" runs onto the top rim";
      EXPECT_GE(box.min.y, face.min.y - 0.5f) << "\"" << text->GetText() << "\" runs onto the lip";
    }
  }
  // Day 1 is today's open day on a fresh install.
  Text& today = *calendar->m_DailyItems[0]->m_Title;
  EXPECT_GT(today.OutlineWidth(), 0.f) << "today's white title has no edge on its gold card";
  glm::vec4 edge = today.OutlineColor();
  EXPECT_LT(0.3f * edge.r + 0.59f * edge.g + 0.11f * edge.b, 0.4f) << "its edge is dark";
  EXPECT_EQ(calendar->m_DailyItems[1]->m_Title->OutlineWidth(), 0.f) << "other days keep plain titles";
}

}  // namespace
