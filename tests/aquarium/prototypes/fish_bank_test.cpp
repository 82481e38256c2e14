/*
 * Takes one fish bank from hidden to overfull, stepping frames so that coins land one by one;
 * later checks rely on the balance the earlier ones left.
 */
#include "aquarium/prototypes/fish_bank.h"

#include <gtest/gtest.h>

#include "home/home_fixture.h"

namespace {

using FishBankWidget = HomeFixture;

TEST_F(FishBankWidget, CoinsFlyInCapAtFullAndOverflowFliesOff) {
  auto& bank = FishBank::Build(*screen, 0, 0);
  Frames(1);
  EXPECT_EQ(bank.CanvasGroup->alpha, 0.f);
  bank.Show();
  Run(0.6f);
  EXPECT_EQ(bank.CanvasGroup->alpha, 1.f);
  EXPECT_FLOAT_EQ(bank.Bubble->localScale.x, 1.f);

  bank.AddDiamond(29, glm::vec3(-2.f, -3.f, 0.f));
  Run(0.3f);
  EXPECT_EQ(bank.Balance(), 0) << "each coin takes 0.6 s";
  // 8.25 s in all: 0.25 s a coin, plus a second that covers the last coin's 0.6 s flight.
  Run(29 * 0.25f + 1.f);
  EXPECT_EQ(bank.Balance(), 29);
  EXPECT_EQ(bank.DiamondText->GetText(), "29");
  EXPECT_FALSE(bank.DiamondTake());
  bank.AddDiamond(1, glm::vec3(-2.f, -3.f, 0.f));
  Run(1.f);
  EXPECT_TRUE(bank.DiamondTake()) << "the 30th coin turns the icon";

  // Starting from 30, these make 52, so Balance passes 50 before the later check finds the text
  // back at 50.
  bank.AddDiamond(22, glm::vec3(-2.f, -3.f, 0.f));
  Run(22 * 0.25f + 0.7f);
  EXPECT_EQ(bank.Balance(), 52);
  Run(1.5f);
  EXPECT_EQ(bank.DiamondText->GetText(), "50");
  // The overflowing coins flew to the out point and hid.
  int shown = 0;
  for (const auto& child : bank.GetNode().Children())
    if (child->Name() == "FlyDiamond") shown += child->ActiveSelf();
  EXPECT_EQ(shown, 0);
  EXPECT_FLOAT_EQ(bank.IconRectTransform->localScale.y, 1.f);
}

}  // namespace
