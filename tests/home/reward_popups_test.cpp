/*
 * Checks where the reward pop-ups place their icons and which home widget each icon is sent to.
 * The widgets themselves are mostly absent: the fixture listens for the events that would start
 * their animations and counts them by name. A test shows a pop-up, runs the clock through its
 * animation and compares the counts and callbacks.
 */
#include <gtest/gtest.h>

#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/btn_diamond.h"
#include "home/home_fixture.h"
#include "home/panel_get_reward.h"
#include "home/panel_purchase_get_reward.h"

namespace {

struct RewardPopups : HomeFixture {
  std::map<std::string, int> arrivals;
  void SetUp() override {
    HomeFixture::SetUp();
    // The handlers are registered with this fixture as owner and capture it, so TearDown has to
    // remove the same four names.
    for (const char* name : {"PlayGameBtnAni", "PlayLifeAni", "PlayHomeLevelStarAni", "CollectDiamondAni"})
      EventManager::Instance().RegisterEvent(name, nullptr, this,
                                             [this, name](const EventInfo&) { ++arrivals[name]; });
  }
  void TearDown() override {
    for (const char* name : {"PlayGameBtnAni", "PlayLifeAni", "PlayHomeLevelStarAni", "CollectDiamondAni"})
      EventManager::Instance().RemoveEvent(name, nullptr, this);
    CloseDialogs();
    HomeFixture::TearDown();
  }
};

}  // namespace

TEST_F(RewardPopups, TheOrderedGridPlacesItsIconsAndSendsEachHome) {
  PanelGetRewardOrderData data;
  data.RewardDatas = {{2002, 1}, {2002, 1}, {2002, 1}, {2002, 1}, {2002, 1}, {2000, 9}};
  bool closed = false;
  auto& popup = UIManager::Instance().ShowUI<PanelGetRewardOrder>(
      data, {.onCloseed = Callback<>([&] { closed = true; })});
  Run(0.6f);
  ASSERT_EQ(popup.Items().size(), 5u) << "water drops get no icon";
  // Offsets in the order the icons are dealt: one in the centre, a pair beside it a row up, one in
  // the centre, then the next pair begins on the left.
  const glm::vec2 places[] = {{0, 0}, {-100, 100}, {100, 100}, {0, 200}, {-100, 300}};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(popup.Items()[k]->GetNode().AnchoredPosition(), places[k]) << k;
  Run(4.f);
  EXPECT_EQ(arrivals["PlayHomeLevelStarAni"], 5);
  EXPECT_TRUE(closed);
}

TEST_F(RewardPopups, ARewardPopUpSendsCoinsToTheCounterAndPropsToThePlayButton) {
  int clicks = 0, closes = 0;
  UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(
      {{2, 50}, {111, 2}}, glm::vec3(0.f), glm::vec3(0.f), [&] { ++clicks; }, [&] { ++closes; }, false));
  Run(3.f);
  // Nobody taps here, yet the click callback runs once as the pop-up goes on by itself.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(arrivals["CollectDiamondAni"], 1);
  // One event for the row, not one for each of its two pieces.
  EXPECT_EQ(arrivals["PlayGameBtnAni"], 1);
}

TEST_F(RewardPopups, ThePurchaseGridHoldsPowerUpsAndUnlimitedLivesOnly) {
  PanelPurchaseGetRewardData data;
  data.IapID = "lbr_bundle_10";  // 1000 coins, six power-ups, 360 minutes of unlimited lives
  Player().Coins = 1000;
  BtnDiamond& counter = BtnDiamond::Build(*screen, 0, 0);
  // The save already holds the 1000 bought coins, so the counter starts at 0 and the burst brings
  // it up to 1,000.
  counter.SetDiamondTxt(1000);
  auto& grid = UIManager::Instance().ShowUI<PanelPurchaseGetReward>(data);
  Run(0.6f);
  // Six power-ups and the lives; the coins get no icon and are kept in CoinNum for the counter's
  // burst.
  ASSERT_EQ(grid.Items().size(), 7u);
  EXPECT_EQ(grid.CoinNum(), 1000);
  EXPECT_EQ(grid.Items()[6]->numTxt->GetText(), "x360");
  // Places are numbered from 0 and repeat centre, left, right going up, so 3 is a centre and 5 a
  // right-hand one.
  EXPECT_EQ(PanelPurchaseGetReward::GetCoordinates(3), glm::vec2(0, 200));
  EXPECT_EQ(PanelPurchaseGetReward::GetCoordinates(5), glm::vec2(100, 300));
  Run(6.f);
  EXPECT_EQ(arrivals["PlayGameBtnAni"], 6);
  EXPECT_EQ(arrivals["PlayLifeAni"], 1);
  EXPECT_EQ(counter.TextDiamond->GetText(), "1,000") << "the counter ends at the ledger";
}

TEST_F(RewardPopups, TheChestWaitsForATapThenSendsItsRewards) {
  int clicks = 0, closes = 0;
  auto& box = UIManager::Instance().ShowUI<PanelGetRewardBox>(PanelGetRewardBoxData(
      {{2002, 1}, {2, 100}}, glm::vec3(1.f, 2.f, 0.f), glm::vec3(0.f), [&] { ++clicks; }, [&] { ++closes; },
      true));
  Run(3.f);
  EXPECT_EQ(box.Items()[0]->GetNode().AnchoredPosition(), glm::vec2(0, 230)) << "the first reward rose";
  ASSERT_TRUE(box.BgBtn->GetNode().ActiveSelf()) << "waiting for the tap";
  // Still zero after three seconds: time alone doesn't open the way, only the tap below does.
  EXPECT_EQ(clicks, 0);
  box.BgBtn->GetButton().onClick();
  Run(2.f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(arrivals["CollectDiamondAni"], 1);
}
