/*
 * Plays the star chest from opening to payment, checking at set times what is on screen and what
 * the player owns. The number of stars decides the contents, the icons fly out along an arc, and
 * the claim pays after a short delay. Waits are chosen to fall on either side of those delays, so
 * changed timings in the box will show up here.
 */
#include "home/dormant/award_box_open.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/core/event_manager.h"
#include "home/dormant/dormant_fixture.h"

namespace {

struct AwardBox : DormantFixture {
  AwardBoxOpen* box = nullptr;
  int refreshes = 0;
  // Its address serves as the owner key of the subscription; the value is not used.
  static constexpr char kKey = 0;

  void Open(int stars) {
    // Stored before the box is built and shown, because the contents depend on it.
    Player().ReceivedAwardStar = stars;
    box = &AwardBoxOpen::Build(*screen);
    EventManager::Instance().RegisterEvent("MainSceneUpdateGameProp", box, &kKey,
                                           [this](const EventInfo&) { ++refreshes; });
    Frames(1);
    box->OnShow();
  }
};

TEST_F(AwardBox, OpensScattersAndPaysOnce) {
  Open(4);
  ASSERT_EQ(box->AwardProps().size(), 2u);
  // Four stars give 2 of the Diamond prop, which is paid into Coins, and 60 minutes of unlimited
  // lives.
  EXPECT_EQ(box->AwardProps()[0], std::make_pair(PropType::Diamond, 2));
  EXPECT_EQ(box->AwardProps()[1], std::make_pair(PropType::LifePowerUnConsumeTime, 60));
  Run(1.f);
  EXPECT_TRUE(box->Icons().empty()) << "icons come out 1.367 s after opening";
  EXPECT_FALSE(box->BtnClaim->GetButton().Interactable());
  // Now 3.6 s in: the icons have landed, the chest plays its open loop and the button has become
  // usable.
  Run(2.6f);
  ASSERT_EQ(box->Icons().size(), 2u);
  EXPECT_TRUE(box->BtnClaim->GetButton().Interactable());
  EXPECT_EQ(box->m_Chest->Current(), "4_kaiqi_xunhuan");
  EXPECT_FLOAT_EQ(box->BtnClaim->GetNode().localScale.x, 1.f);
  // Two icons land either side of the chest, about 200 up.
  EXPECT_NEAR(box->Icons()[0]->GetNode().localPosition.x, -200.f, 1.f);
  EXPECT_NEAR(box->Icons()[1]->GetNode().localPosition.x, 200.f, 1.f);

  const int coins = Player().Coins;
  Tap(*box->BtnClaim);
  EXPECT_EQ(Player().Coins, coins) << "the grant waits 0.6 s";
  Run(0.7f);
  EXPECT_EQ(Player().Coins, coins + 2);
  EXPECT_GT(Player().UnConsumeLifePowerTime, 0);
  EXPECT_EQ(Count("GetAward"), 2);
  EXPECT_EQ(Last("GetAward"), (AnalyticsParams{{"LifePowerUnConsumeTime", 60}}));
  EXPECT_EQ(Count("ClickAwardStarGiftClaimBtn"), 1);
  Run(0.6f);
  EXPECT_EQ(refreshes, 1);

  Tap(*box->BtnClaim);
  // Calling the handler directly goes round the button's own guard, so the box itself must
  // remember that it has paid.
  box->OnBtnClaimClick();
  Run(1.5f);
  EXPECT_EQ(Player().Coins, coins + 2);
  EXPECT_EQ(Count("GetAward"), 2);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(AwardBox, FiveStarsHoldCoinsOnly) {
  Open(5);
  EXPECT_EQ(box->AwardProps().size(), 1u);
}

TEST(AwardBoxArc, PlacesIconsByCount) {
  struct Case {
    int i, n;
    glm::vec3 at;
  };
  // One or two icons sit at height 200. From three on, index 0 or the first pair keeps the middle,
  // and the next two go further out at 150.
  const Case cases[] = {
      {0, 1, {0, 200, 0}},    {0, 2, {-200, 200, 0}}, {1, 2, {200, 200, 0}},  {0, 3, {0, 200, 0}},
      {1, 3, {-400, 150, 0}}, {2, 3, {400, 150, 0}},  {2, 4, {-600, 150, 0}}, {3, 4, {600, 150, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(AwardBoxOpen::ArcPos(c.i, c.n, 0), c.at) << c.i << " of " << c.n;
  // The last argument shifts the height: 200 - 10 = 190.
  EXPECT_EQ(AwardBoxOpen::ArcPos(0, 1, -10).y, 190.f);
}

}  // namespace
