// The fail dialogs say how the level was lost, show group B what the loss
// costs (the life, and the win streak's trophy when one is at stake), and
// count the day's video revives afresh once a day.
#include "levelplay/panel_pop_result_fail.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "framework/data/player_prefs_util.h"
#include "framework/ui/ui_manager.h"
#include "home/home_fixture.h"
#include "levelplay/game_manager.h"
#include "levelplay/panel_pop_retry_game.h"
#include "levelplay/streak_cases.h"

namespace {

struct FailDialog : HomeFixture {
  void TearDown() override {
    for (UIBase* d : UIManager::Instance().OpenDialogs()) UIManager::Instance().CloseUI(d);
    Run(1.f);
    GameManager::Instance().CurWinStreakData().WinningStreakCount = 0;
    HomeFixture::TearDown();
  }
  template <class Dialog>
  Dialog& Open(int level, bool timeOut, bool canRevive = true) {
    PanelPopResultFailOpen open;
    open.data.LevelId = level;
    open.data.TimeOut = timeOut;
    open.data.CanRevive = canRevive;
    Dialog& dialog = UIManager::Instance().ShowUI<Dialog>(open);
    Run(1.f);
    return dialog;
  }
};

TEST_F(FailDialog, GroupBSeesTheTrophyWhenAStreakIsAtStake) {
  for (const StreakCase& c : kStreakCases) {
    SCOPED_TRACE(c.Name());
    c.Apply();
    auto& dialog = Open<PanelPopResultFail>(c.level, false);
    ASSERT_TRUE(dialog.Heart1 && dialog.Heart2 && dialog.TrophyIcon);
    EXPECT_EQ(dialog.Heart1->ActiveInHierarchy(), !c.atStake);
    EXPECT_EQ(dialog.Heart2->ActiveInHierarchy(), c.atStake);
    if (c.atStake) EXPECT_EQ(dialog.TrophyIcon->SpriteKey(), "icons/win_streak_" + std::to_string(c.streak));
    UIManager::Instance().CloseUI(&dialog);
    Run(1.f);
  }
  // Group A's dialog shows a clock and no hearts; both hide the press-to-see
  // button as they open.
  GameManager::Instance().CurWinStreakData().WinningStreakCount = 2;
  auto& a = Open<PanelPopResultFail_A>(31, true);
  EXPECT_FALSE(a.Heart1 || a.Heart2);
  ASSERT_TRUE(a.HideResultBtn);
  EXPECT_FALSE(a.HideResultBtn->GetNode().ActiveSelf());
}

TEST_F(FailDialog, TheTipSaysHowTheLevelWasLost) {
  EXPECT_EQ(Open<PanelPopResultFail_A>(12, true).Tip->GetText(), "Time is up!");
  UIManager::Instance().CloseUI(UIManager::Instance().GetLastOpenUI());
  Run(1.f);
  EXPECT_EQ(Open<PanelPopResultFail>(12, false).Tip->GetText(), "There are no moves left!");
}

// With no revive to sell (a board dead for good) the dialog says the level
// is lost and leads on to the retry offer, as its close does.
TEST_F(FailDialog, ABoardDeadForGoodIsToldLostAndLedOn) {
  for (bool groupB : {false, true}) {
    SCOPED_TRACE(groupB ? "group B" : "group A");
    PanelPopResultFailBase& dialog =
        groupB ? static_cast<PanelPopResultFailBase&>(Open<PanelPopResultFail>(12, false, false))
               : Open<PanelPopResultFail_A>(12, false, false);
    EXPECT_EQ(dialog.TextTitle->GetText(), "Level Failed");
    EXPECT_EQ(dialog.Tip->GetText(), "There are no moves left!");
    EXPECT_FALSE(dialog.m_Revive1Btn->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(dialog.m_VideoBtn->GetNode().ActiveInHierarchy());
    ASSERT_TRUE(dialog.m_ContinueBtn);
    EXPECT_TRUE(dialog.m_ContinueBtn->GetNode().ActiveInHierarchy());
    dialog.m_ContinueBtn->GetButton().onClick();
    Run(1.f);
    EXPECT_NE(dynamic_cast<PanelPopRetryGame*>(UIManager::Instance().GetLastOpenUI()), nullptr);
    for (UIBase* d : UIManager::Instance().OpenDialogs()) UIManager::Instance().CloseUI(d);
    Run(1.f);
  }
  // A loss with a revive to sell keeps its offer and no Continue.
  auto& dialog = Open<PanelPopResultFail>(12, false);
  EXPECT_EQ(dialog.TextTitle->GetText(), "Continue?");
  EXPECT_TRUE(dialog.m_Revive1Btn->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(dialog.m_ContinueBtn->GetNode().ActiveInHierarchy());
}

TEST_F(FailDialog, TheDaysVideoRevivesAreCountedAfreshOnceADay) {
  auto count = [] { return PlayerPrefsUtil::GetInt(PanelPopResultFailBase::DailyReviveVideoNum, -1); };
  auto day = [] { return PlayerPrefsUtil::GetDateTime(PanelPopResultFailBase::DailyReviveVideoDate); };
  Open<PanelPopResultFail_A>(12, true);
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(day(), DateTime::FromCivil(2025, 1, 6));
  // Lowered by hand; the same day keeps it, the next day sets 3 again.
  PlayerPrefsUtil::SetInt(PanelPopResultFailBase::DailyReviveVideoNum, 1);
  UIManager::Instance().CloseUI(UIManager::Instance().GetLastOpenUI());
  Run(1.f);
  Open<PanelPopResultFail_A>(12, true);
  EXPECT_EQ(count(), 1);
  UIManager::Instance().CloseUI(UIManager::Instance().GetLastOpenUI());
  Clock::Get().SetVirtual(true, DateTime::FromCivil(2025, 1, 7, 9));
  Run(1.f);
  Open<PanelPopResultFail_A>(12, true);
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(day(), DateTime::FromCivil(2025, 1, 7));
}

}  // namespace
