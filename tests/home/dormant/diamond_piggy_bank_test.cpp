/*
 * Exercises the piggy bank through its update event and its button in a bare scene, checking what
 * a player would see. Balances are written straight into the widget's data, and an event or a
 * direct refresh then makes it read them. Time passes only through scene steps, so rolling numbers
 * and dialogs are checked after enough frames.
 */
#include "home/dormant/diamond_piggy_bank.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/ui/ui_manager.h"

namespace {

TEST(DiamondPiggyBank, ShowsTheBalanceFullAtFiftyAndRollsFromFull) {
  Scene scene;
  DiamondPiggyBank& bank = DiamondPiggyBank::Build(scene.Create("Home"));
  struct Case {
    int coins;
    const char* text;
    bool take;
  };
  // "Full" stands for exactly 50: 49 and 61 both print as numbers. The two pictures swap at a
  // lower balance, above 29 and no higher than 49.
  for (Case c : {Case{29, "29", false}, Case{49, "49", true}, Case{50, "Full", true}, Case{61, "61", true}}) {
    bank._fishBakData.Diamond = c.coins;
    EventManager::Instance().TriggerEvent("UpdateFishBank", GEvent_UpdateFishBank{});
    EXPECT_EQ(bank.TextDiamond->GetText(), c.text);
    EXPECT_EQ(bank.ImgStore->GetNode().ActiveSelf(), !c.take);
    EXPECT_EQ(bank.ImgDraw->GetNode().ActiveSelf(), c.take);
  }
  // Settles the text on 50 without a roll, so the animated update does not start from the loop's
  // last balance, 61.
  bank._fishBakData.Diamond = 50;
  bank.RefreshDiamondUI(false);
  bank._fishBakData.Diamond = 30;
  GEvent_UpdateFishBank animated;
  animated.UseAni = true;
  EventManager::Instance().TriggerEvent("UpdateFishBank", animated);
  EXPECT_EQ(bank.TextDiamond->GetText(), "50");  // the roll starts from 50
  for (int i = 0; i < 90; ++i) scene.Step();
  EXPECT_EQ(bank.TextDiamond->GetText(), "30");
  EXPECT_EQ(bank.ImgDiamond->GetNode().localScale, glm::vec3(1.f));
}

TEST(DiamondPiggyBank, TheButtonOpensTheBankWithWhatItWasGiven) {
  Scene scene;
  DiamondPiggyBank& bank = DiamondPiggyBank::Build(scene.Create("Home"));
  bank._fishBakData.Diamond = 35;
  bank.OnBtnFishBankClick();  // no products given: the dialog refuses
  for (int i = 0; i < 30; ++i) scene.Step();
  EXPECT_EQ(UIManager::Instance().GetUI<PanelPopFishBank>(), nullptr);
  bank.product30 = IapTemplate{.productId = "bank_30"};
  bank.product50 = IapTemplate{.productId = "bank_50"};
  bank.OnBtnFishBankClick();
  PanelPopFishBank* dialog = UIManager::Instance().GetUI<PanelPopFishBank>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->TextDiamond->GetText(), "35");
  UIManager::Instance().CloseUI<PanelPopFishBank>();
  // The manager is a singleton that outlives this scene, so the closing gets 60 steps to finish
  // first.
  for (int i = 0; i < 60; ++i) scene.Step();
}

}  // namespace
