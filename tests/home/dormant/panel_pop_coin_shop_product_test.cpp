/*
 * Checks the dialog that hands over a bought product: where its icons stand, when the contents
 * reach the saved game and when it closes. Each dialog test opens it by product key, steps time
 * past the animation's marks and compares the player's data with values read beforehand. A
 * listener counts the refresh events that tell the main scene about new boosters.
 */
#include "home/dormant/panel_pop_coin_shop_product.h"

#include <gtest/gtest.h>

#include "framework/core/event_manager.h"
#include "framework/core/event_names.h"
#include "home/dormant/dormant_fixture.h"

namespace {

struct CoinShopProduct : DormantFixture {
  int refreshes = 0;
  // Only the address matters: it identifies the listener, whatever the value.
  static constexpr char kKey = 0;

  // Listening starts after the dialog is shown, so an event raised during ShowUI itself would not
  // be counted.
  PanelPopCoinShopProduct& Open(const std::string& key) {
    PanelPopCoinShopProductData data;
    data.IapID = key;
    auto& dialog = UIManager::Instance().ShowUI<PanelPopCoinShopProduct>(data);
    // Heard on the screen, which outlives the dialog.
    EventManager::Instance().RegisterEvent(events::MainSceneUpdateGameProp, screen, &kKey,
                                           [this](const EventInfo&) { ++refreshes; });
    return dialog;
  }
};

TEST(CoinShopProductPlaces, OneRowBelowFiveIconsThenTwoWithTheLargerHalfOnTop) {
  struct Row {
    int count, index;
    float x, y;
  };
  // Icons stand 200 apart, centred in their row. Five split into three above (-200, 0, 200) and
  // two below (-100, 100). Seven put four above, so index 3 ends the top row at 300 and index 4
  // starts the lower one at -200.
  const Row rows[] = {
      {1, 0, 0, 0},      {2, 0, -100, 0},  {2, 1, 100, 0},     {3, 0, -200, 0},   {3, 2, 200, 0},
      {4, 0, -300, 0},   {4, 3, 300, 0},   {5, 0, -200, 120},  {5, 2, 200, 120},  {5, 3, -100, -120},
      {5, 4, 100, -120}, {7, 3, 300, 120}, {7, 4, -200, -120}, {8, 0, -300, 120}, {8, 7, 300, -120},
  };
  for (const Row& r : rows) {
    glm::vec3 at = PanelPopCoinShopProduct::AwardPropPos(r.index, r.count);
    EXPECT_EQ(at.x, r.x) << r.count << " icons, #" << r.index;
    EXPECT_EQ(at.y, r.y) << r.count << " icons, #" << r.index;
  }
}

TEST_F(CoinShopProduct, ShowsTheContentsThenGrantsThemOnceAndCloses) {
  const PlayerData before = Player();
  auto& dialog = Open("lbr_bundle_10");
  EXPECT_EQ(dialog.TextTitle->GetText(), "Congratulations!");
  EXPECT_EQ(dialog.TextClaim->GetText(), "Claim");
  Run(0.8f);
  auto icons = dialog.RectProps->GetAllInChildren<AwardProp>(true);
  ASSERT_EQ(icons.size(), 8u) << "coins, six boosters, unlimited lives";
  EXPECT_EQ(icons[7]->TextCount->GetText(), "6h");
  EXPECT_NEAR(icons[0]->GetNode().localPosition.x, -300.f, 1.f);
  EXPECT_NEAR(icons[0]->GetNode().localPosition.y, 120.f, 1.f);
  EXPECT_EQ(Player().Coins, before.Coins) << "the grant comes at 1.8 s";
  // 0.8 + 1.1 = 1.9 s, just past the grant.
  Run(1.1f);
  EXPECT_EQ(Player().Coins, before.Coins + 1000);
  EXPECT_EQ(Player().BombCardPropCount, before.BombCardPropCount + 5);
  EXPECT_EQ(Player().ShufflePropCount, before.ShufflePropCount + 5);
  // The "6h" on the icon is 360 minutes, stored as 21600 seconds.
  EXPECT_EQ(Player().UnConsumeLifePowerTime, 360 * 60);
  EXPECT_FALSE(Player().OwnerCoinShopNewerGiftPack);
  EXPECT_EQ(refreshes, 1);
  Run(0.5f);
  EXPECT_TRUE(dialog.IsClosing()) << "it closes 1.1 s after the claim starts";
  // Runs through the closing to show that it does not grant the contents a second time.
  Run(1.f);
  EXPECT_EQ(Player().Coins, before.Coins + 1000);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(CoinShopProduct, TheBeginnerBundleIsOwnedAndAnEarlyCloseStillGrants) {
  const int coins = Player().Coins;
  auto& dialog = Open("lbr_bundle_2");
  Run(0.5f);
  // Closed at 0.5 s, long before the 1.8 s grant, so the contents have to arrive through the
  // closing itself.
  UIManager::Instance().CloseUI(&dialog);
  Run(1.f);
  EXPECT_EQ(Player().Coins, coins + 300);
  EXPECT_TRUE(Player().OwnerCoinShopNewerGiftPack);
}

TEST_F(CoinShopProduct, AnUnknownKeyShowsNothingAndGrantsNothing) {
  const int coins = Player().Coins;
  auto& dialog = Open("no_such_product");
  Run(0.8f);
  EXPECT_TRUE(dialog.RectProps->GetAllInChildren<AwardProp>(true).empty());
  // 2.8 s in all, beyond the moment at which a known product would have been granted.
  Run(2.f);
  EXPECT_EQ(Player().Coins, coins);
  EXPECT_EQ(refreshes, 0);
}

}  // namespace
