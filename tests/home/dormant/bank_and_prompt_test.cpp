/*
 * Covers the coin bank on the home screen, the dialog that sells its contents, and the prompt that
 * leads on to the shop. The bank's record and products are supplied through a static call, so each
 * test decides whether the dialog has anything to show. Balances around 30 and 50 matter most, as
 * the look and the product on sale change there.
 */
#include <gtest/gtest.h>

#include "aquarium/prototypes/panel_pop_fish_bank.h"
#include "framework/core/event_manager.h"
#include "home/dormant/diamond_piggy_bank.h"
#include "home/dormant/dormant_fixture.h"
#include "home/dormant/panel_pop_iap_remove_ad.h"
#include "home/panel_pop_shop.h"

namespace {

struct Bank : DormantFixture {
  void TearDown() override {
    // The supplied stock is static and would otherwise carry over into the next test, which may
    // rely on there being none.
    PanelPopFishBank::Supply(std::nullopt);
    DormantFixture::TearDown();
  }
  // Supplies a bank holding this many coins together with the first two coin products, the cheaper
  // step for 30 and the other for 50.
  void Stock(int coins) {
    FishBankStock stock;
    stock.bank.Diamond = coins;
    stock.iap30 = *Row("Coin", 0);
    stock.iap50 = *Row("Coin", 1);
    PanelPopFishBank::Supply(stock);
  }
  PanelPopFishBank* Dialog() { return UIManager::Instance().GetUI<PanelPopFishBank>(); }
};

TEST_F(Bank, PiggyBankShowsItsStates) {
  auto& piggy = DiamondPiggyBank::Build(*screen, 0, 0);
  Frames(1);
  EXPECT_EQ(piggy.TextDiamond->GetText(), "0") << "no record: an empty bank";
  EXPECT_TRUE(piggy.ImgStore->GetNode().ActiveSelf());
  struct Case {
    int coins;
    const char* text;
    bool take;
  };
  // At 29 the store image shows; at 49 and above the draw and hint images replace it. The word
  // Full stands for exactly 50, and 51 is written as a number again.
  for (Case c : {Case{29, "29", false}, Case{49, "49", true}, Case{50, "Full", true}, Case{51, "51", true}}) {
    piggy._fishBakData = FishBankData{c.coins};
    piggy.RefreshDiamondUI(false);
    EXPECT_EQ(piggy.TextDiamond->GetText(), c.text);
    EXPECT_EQ(piggy.ImgDraw->GetNode().ActiveSelf(), c.take) << c.coins;
    EXPECT_EQ(piggy.ImgHint->GetNode().ActiveSelf(), c.take) << c.coins;
    EXPECT_EQ(piggy.ImgStore->GetNode().ActiveSelf(), !c.take) << c.coins;
  }
  piggy._fishBakData = FishBankData{50};
  piggy.RefreshDiamondUI(false);
  // The record changes without a redraw, so the label still stands at 50 when the event arrives.
  // After two frames the roll must be on its way down, still above 30.
  piggy._fishBakData = FishBankData{30};
  EventManager::Instance().TriggerEvent("UpdateFishBank", GEvent_UpdateFishBank{true});
  Frames(2);
  int shown = std::stoi(piggy.TextDiamond->GetText());
  EXPECT_GT(shown, 30) << "the roll starts from 50";
  Run(1.2f);
  EXPECT_EQ(piggy.TextDiamond->GetText(), "30");
  EXPECT_FLOAT_EQ(piggy.ImgDiamond->GetNode().localScale.x, 1.f);
}

TEST_F(Bank, DialogRefusesWithoutItsRecordAndProducts) {
  auto& piggy = DiamondPiggyBank::Build(*screen, 0, 0);
  Frames(1);
  Tap(*piggy.Btn);
  Run(0.5f);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(PanelPopFishBank::Open());
  // ShowUI skips the check that Open makes, so the dialog has to notice the missing stock itself.
  // Neither refused attempt may count as a showing.
  UIManager::Instance().ShowUI<PanelPopFishBank>();
  Run(0.5f);
  EXPECT_EQ(Dialog(), nullptr) << "opened by hand, it closes itself";
  EXPECT_EQ(Count("ShowFishBankPanel"), 0);
  Stock(10);
  Tap(*piggy.Btn);
  Run(0.5f);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Count("ShowFishBankPanel"), 1);
}

TEST_F(Bank, DialogSellsByBalance) {
  struct Case {
    int coins;
    bool open;
    int product;  // -1: no purchase
  };
  // Below 30 nothing is sold, from 30 to 49 the first product is, and at 50 the second. The cases
  // sit right at these limits.
  for (Case c : {Case{29, false, -1}, Case{30, true, 0}, Case{49, true, 0}, Case{50, true, 1}}) {
    purchases.clear();
    Stock(c.coins);
    ASSERT_TRUE(PanelPopFishBank::Open());
    Run(0.5f);
    PanelPopFishBank& bank = *Dialog();
    EXPECT_EQ(bank.TextDiamond->GetText(), std::to_string(c.coins));
    EXPECT_EQ(bank.p_glitter_bank_Variant->ActiveSelf(), c.open);
    EXPECT_EQ(bank.TextBuy->ShadowColor().r, c.open ? 0x52 / 255.f : 0x7F / 255.f) << c.coins;
    Tap(*bank.BtnPay);
    // The click is reported with its balance even when it leads to no purchase.
    EXPECT_EQ(Last("ClickPayFishBank"), (AnalyticsParams{{"param", std::to_string(c.coins)}}));
    if (c.product < 0) {
      EXPECT_TRUE(purchases.empty());
      EXPECT_NE(Dialog(), nullptr);
      // A refused payment leaves the dialog open, so it is closed by hand before the next case
      // opens it with a new balance.
      UIManager::Instance().CloseUI(Dialog());
    } else {
      ASSERT_EQ(purchases.size(), 1u);
      EXPECT_EQ(purchases[0], Row("Coin", c.product)->productId);
    }
    Run(1.f);
  }
}

TEST_F(Bank, HelpPageTogglesAndBarScales) {
  Stock(25);
  PanelPopFishBank::Open();
  Run(0.5f);
  PanelPopFishBank& bank = *Dialog();
  // The bar is full at 50 coins, so 25 fill half of it.
  EXPECT_FLOAT_EQ(bank.ProgressDiamond->FillAmount(), 0.5f);
  EXPECT_FALSE(bank.RectHelp->ActiveSelf());
  Tap(*bank.BtnHelp);
  Run(0.4f);
  EXPECT_TRUE(bank.HelpOpen());
  EXPECT_FLOAT_EQ(bank.RectHelp->localScale.x, 1.f);
  Tap(*bank.BtnHelp);
  Frames(3);
  // The tap before it began to close the page. This call comes three frames later and turns the
  // motion round, so the page must end fully open at scale 1.
  bank.OnBtnHelpClick();  // reverses mid-way (quicker than the button's guard)
  Run(0.4f);
  EXPECT_TRUE(bank.HelpOpen());
  EXPECT_FLOAT_EQ(bank.RectHelp->localScale.x, 1.f);
  Tap(*bank.BtnOk);
  Run(0.4f);
  EXPECT_FALSE(bank.RectHelp->ActiveSelf());
  // The help button reports ShowFishBankHelp on each of its three clicks, the closing one
  // included, while the OK button reports the close.
  EXPECT_EQ(Count("ShowFishBankHelp"), 3);
  EXPECT_EQ(Count("CloseFishBankHelp"), 1);
}

TEST_F(Bank, RemoveAdPromptLeadsToTheShop) {
  // The button, the close button and a tap on the background all lead to the shop, and each is
  // counted as ClickRemoveAdOK.
  for (int way = 0; way < 3; ++way) {
    auto& prompt = UIManager::Instance().ShowUI<PanelPopIAPRemoveAd>();
    Run(0.5f);
    if (way == 0) prompt.Btn->OnButtonClick();
    if (way == 1) prompt.CloseBtn->OnButtonClick();
    if (way == 2) prompt.OnClickBackgroundButton();
    Run(0.8f);
    EXPECT_EQ(UIManager::Instance().GetUI<PanelPopIAPRemoveAd>(), nullptr) << way;
    ASSERT_NE(UIManager::Instance().GetUI<PanelPopShop>(), nullptr) << way;
    UIManager::Instance().CloseUI<PanelPopShop>();
    Run(0.8f);
  }
  EXPECT_EQ(Count("ClickRemoveAdOK"), 3);
  EXPECT_EQ(Count("PanelPopRemoveAdShow"), 3);
}

}  // namespace
