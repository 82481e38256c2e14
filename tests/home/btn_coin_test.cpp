/*
 * Checks that the coin counter sends a limited burst of icons flying when its own event arrives,
 * and that its button opens the shop. Events carry a loosely typed list with an amount and a start
 * position, and the number of icons in flight is sampled as frames pass.
 */
#include "home/btn_coin.h"

#include <gtest/gtest.h>

#include <any>

#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/home_fixture.h"
#include "home/panel_pop_shop.h"

namespace {

struct CoinCounter : HomeFixture {
  BtnCoin* counter = nullptr;
  void SetUp() override {
    HomeFixture::SetUp();
    counter = &BtnCoin::Build(*screen, 0, 0);
    Frames(1);
  }
  void TearDown() override {
    CloseDialogs();
    HomeFixture::TearDown();
  }
};

TEST_F(CoinCounter, FliesACappedBurstOnItsOwnEventOnly) {
  EventManager::Instance().TriggerEvent("CollectDiamondAni", std::vector<std::any>{5, glm::vec3(0.f)});
  Frames(30);
  EXPECT_EQ(counter->m_CollectItemAni->InFlight(), 0) << "the main counter's event is not its own";
  EventManager::Instance().TriggerEvent("CollectCoinAni", std::vector<std::any>{40, glm::vec3(0.f)});
  // Icons start and land at different times, so the count is sampled every frame and the highest
  // value kept. For an amount of 40 it peaks at 15.
  int peak = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    peak = std::max(peak, counter->m_CollectItemAni->InFlight());
  }
  EXPECT_EQ(peak, 15);
  EXPECT_EQ(counter->m_CollectItemAni->InFlight(), 0);
  // The amount alone is not enough: without a position the handler must ignore the list and not
  // read past its end.
  EventManager::Instance().TriggerEvent("CollectCoinAni", std::vector<std::any>{3});
  Frames(10);
  EXPECT_EQ(counter->m_CollectItemAni->InFlight(), 0) << "a list without a start flies nothing";
}

TEST_F(CoinCounter, ItsButtonOpensTheShop) {
  counter->Btn->GetButton().onClick();
  Frames(2);
  auto dialogs = UIManager::Instance().OpenDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_NE(dynamic_cast<PanelPopShop*>(dialogs[0]), nullptr);
}

}  // namespace
