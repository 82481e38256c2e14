/*
 * Opens the fish bank dialog through the UI manager and reads back its picture, product, price
 * label, progress and help panel. Data builds the record handed to ShowUI, with the coin count as
 * the varying input. The scene has to be stepped for openings, closings and the help animation to
 * finish.
 */
#include "aquarium/prototypes/panel_pop_fish_bank.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/ui/ui_manager.h"

namespace {

struct FishBankDialog : ::testing::Test {
  Scene scene;
  PanelPopFishBankData Data(int coins) {
    PanelPopFishBankData d;
    d.bank = FishBankData{coins};
    d.product30 = IapTemplate{.productId = "bank_30", .price = 1.99f};
    d.product50 = IapTemplate{.productId = "bank_50", .price = 2.99f};
    return d;
  }
};

TEST_F(FishBankDialog, TheBalanceDecidesTheLookAndTheProduct) {
  struct Case {
    int coins;
    bool open;
    const char* product;
    const char* label;
  };
  // 29 and 30 straddle the step to the open look, 49 and 50 the step to the second product, so
  // each pair pins an exact limit.
  for (Case c : {Case{29, false, "bank_30", "$ 1.99"}, Case{30, true, "bank_30", "$ 1.99"},
                 Case{49, true, "bank_30", "$ 1.99"}, Case{50, true, "bank_50", "$ 2.99"}}) {
    PanelPopFishBank& bank = UIManager::Instance().ShowUI<PanelPopFishBank>(Data(c.coins));
    EXPECT_EQ(bank.p_glitter_bank_Variant->ActiveSelf(), c.open) << c.coins;
    EXPECT_EQ(bank.ImgFishBank->SpriteKey(), c.open ? "icons/fish_bank_open" : "icons/fish_bank_closed")
        << c.coins;
    EXPECT_EQ(bank.ProductShown().productId, c.product) << c.coins;
    EXPECT_EQ(bank.TextBuy->GetText(), c.label) << c.coins;
    EXPECT_EQ(bank.TextDiamond->GetText(), std::to_string(c.coins));
    EXPECT_NEAR(bank.ProgressFill->FillAmount(), c.coins / 50.f, 0.01f);
    bank.OnBtnBankPayClick();
    // Paying closes a bank with 30 coins or more; below that the click leaves the dialog up, and
    // the explicit close that follows clears it.
    EXPECT_EQ(UIManager::Instance().GetUI<PanelPopFishBank>() == nullptr, c.open) << c.coins;
    UIManager::Instance().CloseUI<PanelPopFishBank>();
    for (int i = 0; i < 60; ++i) scene.Step();
  }
}

TEST_F(FishBankDialog, RefusesToOpenWithoutItsRecordAndHelpAlternates) {
  PanelPopFishBankData missing = Data(40);
  // Takes away one product only: the balance of 40 would by itself be enough for the open look.
  missing.product50.reset();
  UIManager::Instance().ShowUI<PanelPopFishBank>(missing);
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_EQ(UIManager::Instance().GetUI<PanelPopFishBank>(), nullptr);

  PanelPopFishBank& bank = UIManager::Instance().ShowUI<PanelPopFishBank>(Data(25));
  // 25 of 50 coins.
  EXPECT_FLOAT_EQ(bank.HelpBarSize(), 0.5f);
  EXPECT_FALSE(bank.RectHelp->ActiveSelf());
  bank.OnBtnHelpClick();
  for (int i = 0; i < 30; ++i) scene.Step();
  EXPECT_TRUE(bank._helpOpen);
  EXPECT_FLOAT_EQ(bank.RectHelp->localScale.x, 1.f);
  bank.OnBtnHelpClick();
  for (int i = 0; i < 30; ++i) scene.Step();
  EXPECT_FALSE(bank._helpOpen);
  EXPECT_FALSE(bank.RectHelp->ActiveSelf());
}

}  // namespace
