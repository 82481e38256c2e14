/*
 * Clicks the cheat panel's buttons directly in a scene and reads the effect from player data,
 * saved status or the platform journal. The panel, the level manager and the status manager share
 * one save, so each test starts by clearing it and ends by clearing it again. No scene steps are
 * run: the effects must be there as soon as Click returns.
 */
#include "tools/cheat/game_cheat.h"

#include <gtest/gtest.h>

#include "engine/scene/build_scope.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/core/game_config.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/journal.h"
#include "platform/ports.h"

namespace tools {
namespace {

class Cheat : public ::testing::Test {
 protected:
  void SetUp() override {
    // The save goes first and the caches next, so that InitData does not build player data from
    // values an earlier test left behind.
    Prefs::Shared().DeleteAll();
    StatusManager::ResetCaches();
    LevelManager::Instance().InitData();
    BuildScope scope;
    node = &GameCheat::Build(scene.Create("Dialogs"));
  }
  void TearDown() override { Prefs::Shared().DeleteAll(); }
  GameCheat& C() { return *node->Get<GameCheat>(); }
  PlayerData& D() { return LevelManager::Instance().GetPlayerData(); }

  Scene scene;
  Node* node = nullptr;
};

TEST_F(Cheat, TheButtonOpensTheGroupAndItsButtonsWork) {
  EXPECT_FALSE(C().ContentGroups->ActiveSelf());
  C().BtnCheat->Click();
  EXPECT_TRUE(C().ContentGroups->ActiveSelf());
  // Counts are compared with their values before the click, so the test does not depend on a new
  // player's starting amounts.
  int coins = D().Coins;
  C().BtnAddCoin->Click();
  C().BtnAddCoin2->Click();
  // The first button adds 10000 and the second takes 100 away.
  EXPECT_EQ(D().Coins, coins + 10000 - 100);
  int lives = D().LifePower;
  C().BtnReduceLife->Click();
  EXPECT_EQ(D().LifePower, lives - 1);
  int hints = D().HintPropCount;
  C().BtnAddGameProp->Click();
  EXPECT_EQ(D().HintPropCount, hints + 10);

  for (int i = 0; i < 7; ++i) C().VibrateButton->Click();
  EXPECT_EQ(StatusManager::VibrateIndex(), 0);  // 0, 1 ... 6, 0
  EXPECT_EQ(C().VibrateText->GetText(), "震动:0");
  C().BtnPlayMethodTest->Click();
  EXPECT_TRUE(StatusManager::PlayMethodTest());
  EXPECT_EQ(C().PlayMethodTestText->GetText(), "玩法测试: 开");
  EXPECT_TRUE(C().ContentGroups->ActiveSelf());  // the play-test switch leaves the group open
  C().BtnOpenGameDebug->Click();
  EXPECT_TRUE(StatusManager::IsGameDebugMode());
  // Unlike the play-test switch, the debug button closes the group.
  EXPECT_FALSE(C().ContentGroups->ActiveSelf());
}

// The mediation-debugger button calls into the ad-mediation service.
TEST_F(Cheat, TheMediationDebuggerButtonOpensTheServicesOwnScreen) {
  platform::Ports::ResetToStandIns();
  // Cleared before the click so that only this test's calls are counted.
  platform::Journal::Get().Clear();
  C().BtnCheat->Click();
  C().m_BtnMediationDebuger->Click();
  int shown = 0;
  for (const json::Value& e : platform::Journal::Get().All())
    shown += *e.Find("port")->AsString() == "mediation" && *e.Find("call")->AsString() == "debugger";
  EXPECT_EQ(shown, 1);
}

TEST_F(Cheat, GoingToALevelStaysWithinTheLevelSet) {
  // Ten levels on from 2110 would be 2120, past the last level, so the result stops at 2114.
  StatusManager::SetMaxLevel(2114);
  StatusManager::SetCurrentMaxLevel(2110);
  C().BtnCheat->Click();
  C().BtnNextLevel10->Click();
  EXPECT_EQ(StatusManager::CurrentMaxLevel(), 2114);
  struct Case {
    const char* typed;
    int level;
  };
  // Numbers below 1 and text that is no number all lead to level 1. Going to 50 also sets the
  // highest reached level, which can therefore fall as well as rise.
  for (Case c : {Case{"0", 1}, Case{"-5", 1}, Case{"x", 1}, Case{"50", 50}}) {
    C().LevelInputField->SetValue(c.typed);
    C().BtnGoLevel->Click();
    EXPECT_EQ(StatusManager::CurrentMaxLevel(), c.level) << c.typed;
    EXPECT_EQ(StatusManager::CurrentLevel(), c.level) << c.typed;
  }
}

}  // namespace
}  // namespace tools
