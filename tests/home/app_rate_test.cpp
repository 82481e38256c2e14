/*
 * Checks when the player is asked to rate the game and what the rating dialog stores. The offer
 * rule is fed with made-up earlier answers, written through the same save call, so no waiting is
 * needed. The dialog test goes from touching stars to submitting, then reads the stored answer
 * back. The manager's state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "framework/core/time_util.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/app_rate_manager.h"
#include "home/home_fixture.h"
#include "home/panel_app_rate.h"

namespace {

struct AppRate : HomeFixture {
  void SetUp() override {
    HomeFixture::SetUp();
    AppRateManager::Reset();
    // The offer also needs a level won in this run, so the flag is raised here and lowered again
    // in TearDown, before the next test can see it.
    AppRateManager::IsPlayLevelOnce = true;
  }
  void TearDown() override {
    AppRateManager::IsPlayLevelOnce = false;
    AppRateManager::Reset();
    HomeFixture::TearDown();
  }
  // Stores an answer as if given daysAgo days back, at 86400 seconds a day. A count of 0 stands
  // for a player who was never asked.
  void Answered(int count, int level, int daysAgo, bool rated = false) {
    RateLogicData data;
    data.Count = count, data.LevelId = level, data.IsRate = rated;
    data.TimeStamp = TimeUtil::GetNowTimeStamp() - daysAgo * 86400;
    AppRateManager::SaveRateDate(data);
  }
};

}  // namespace

TEST_F(AppRate, EachOfferWaitsForMoreDaysAndLevels) {
  struct Case {
    int count, answeredAt, daysAgo, level;
    bool rated, offered;
  };
  // Levels are counted from the one of the last answer: 71 - 20 = 51 is enough, 70 - 20 = 50 is
  // not. After three answers no offer comes, even at level 999, and a rated record refuses at any
  // count.
  const Case cases[] = {
      {0, 0, 0, 15, false, false},  {0, 0, 0, 16, false, true},    // first: above level 15
      {1, 20, 3, 71, false, true},  {1, 20, 2, 71, false, false},  // second: 3 days and 51 levels
      {1, 20, 3, 70, false, false}, {2, 20, 7, 71, false, true},   // third: 7 days
      {2, 20, 6, 71, false, false}, {3, 20, 99, 999, false, false}, {0, 0, 0, 99, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.daysAgo << " " << c.level);
    Answered(c.count, c.answeredAt, c.daysAgo, c.rated);
    EXPECT_EQ(AppRateManager::JudgeShowAppRate(c.level), c.offered);
  }
  AppRateManager::IsPlayLevelOnce = false;
  EXPECT_FALSE(AppRateManager::JudgeShowAppRate(99)) << "no win in this run";
}

TEST_F(AppRate, StarsLightUpToTheOneTouchedAndEitherAnswerIsCounted) {
  // The highest level reached is stored with the answer, which is why LevelId must read 40 below.
  StatusManager::SetCurrentMaxLevel(40);
  auto& dialog = UIManager::Instance().ShowUI<PanelAppRate>();
  Run(0.5f);
  EXPECT_FALSE(dialog.m_BtnSubmit->CanClick() && dialog.StarNum() > 0);
  EXPECT_TRUE(dialog.m_BtnSubmit->GetNode().Get<Image>()->Grey()) << "Submit looks off before a star";
  // Star indices start at 0, so touching index 2 gives 3 stars and leaves index 3 dark.
  dialog.m_RateStars[2]->OnPointerEnter({});
  EXPECT_EQ(dialog.StarNum(), 3);
  EXPECT_FALSE(dialog.m_BtnSubmit->GetNode().Get<Image>()->Grey());
  EXPECT_TRUE(dialog.m_RateStars[2]->ShowObj->ActiveSelf());
  EXPECT_FALSE(dialog.m_RateStars[3]->ShowObj->ActiveSelf());
  dialog.m_RateStars[0]->OnPointerEnter({});
  EXPECT_EQ(dialog.StarNum(), 1);
  EXPECT_FALSE(dialog.m_RateStars[1]->ShowObj->ActiveSelf());
  dialog.m_BtnSubmit->GetButton().onClick();
  Frames(2);
  RateLogicData stored = AppRateManager::GetRateDate();
  EXPECT_TRUE(stored.IsRate);
  EXPECT_EQ(stored.Count, 1);
  EXPECT_EQ(stored.LevelId, 40);
  // Reset drops the copy in memory but not the saved record, so the count of 1 has to come from
  // storage.
  AppRateManager::Reset();
  EXPECT_EQ(AppRateManager::GetNowCount(), 1) << "read back from the saved game";
}
