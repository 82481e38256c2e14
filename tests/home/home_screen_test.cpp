/*
 * Runs the whole home panel against a fresh saved game and checks which entries it shows, what its
 * counters open and how its animations unfold. Each test sets the saved state, builds the panel
 * through Open and then steps frames. Taps call the buttons' click handlers directly, and dialogs
 * are looked up in the shared UI manager. The timing checks depend on the half second that Open
 * has already run.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_time.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/home_fixture.h"
#include "home/panel_home.h"
#include "home/panel_pop_add_life_power.h"
#include "home/panel_pop_shop.h"

namespace {

struct HomeScreen : HomeFixture {
  PanelHome* Open(int maxLevel) {
    // The level is stored before the panel is built, so the panel can show the right entries from
    // the start.
    StatusManager::SetCurrentMaxLevel(maxLevel);
    PanelHome& home = PanelHome::Build(*screen);
    Run(0.5f);
    return &home;
  }
  void TearDown() override {
    // Dialogs close first, while the timers and the saved game are still there; the base tear-down
    // clears both.
    CloseDialogs();
    HomeFixture::TearDown();
  }
  static bool Shown(const Ref<ButtonTouchEffect>& b) { return b->GetNode().ActiveSelf(); }
};

}  // namespace

TEST_F(HomeScreen, EachEntryAppearsAtItsLevelAndNotBefore) {
  struct Case {
    int level;
    bool stars, noAds, gift, streak, waterLocked;
  };
  // The levels stand on both sides of each threshold: stars from 3, ad removal from 4, the gift
  // from 11, water from 12 and the streak from 31.
  const Case cases[] = {
      {2, false, false, false, false, true}, {3, true, false, false, false, true},
      {4, true, true, false, false, true},   {10, true, true, false, false, true},
      {11, true, true, true, false, true},   {12, true, true, true, false, false},
      {30, true, true, true, false, false},  {31, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PanelHome* home = Open(c.level);
    EXPECT_EQ(home->LevelStarSlot->ActiveSelf(), c.stars);
    EXPECT_EQ(Shown(home->BtnNoAd1), c.noAds);
    EXPECT_EQ(Shown(home->BtnNoAd2), c.noAds);
    EXPECT_EQ(Shown(home->BtnNewPlayerGift), c.gift);
    EXPECT_EQ(Shown(home->WinStreakBtn), c.streak);
    EXPECT_EQ(home->WaterDropLocked->ActiveSelf(), c.waterLocked);
    EXPECT_EQ(home->TextGame->GetText(), fmt::format("Level {}", c.level));
    // Each case builds its own panel on the same screen, so the old one goes before the next is
    // made.
    home->GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(HomeScreen, OwnedBundleAndRemovedAdsTakeTheirEntriesAway) {
  Player().OwnerCoinShopNewerGiftPack = true;
  // Level 40 is past the gift's threshold of 11, so only the ownership can be hiding it.
  PanelHome* home = Open(40);
  EXPECT_FALSE(Shown(home->BtnNewPlayerGift));
  Prefs::Shared().SetInt("IsRemoveAd", 1);
  // Makes the panel that is already open read the changed flag.
  EventManager::Instance().TriggerEvent("UpdateHomeGameLevel");
  EXPECT_FALSE(Shown(home->BtnNoAd1));
  EXPECT_FALSE(Shown(home->BtnNoAd2));
}

TEST_F(HomeScreen, TheLifeCounterOpensTheRefillOnlyWhenLivesAreMissing) {
  PanelHome* home = Open(5);
  // A new game starts with full lives, so this tap must open nothing.
  home->BtnLife->Btn->GetButton().onClick();
  Frames(2);
  EXPECT_EQ(UIManager::Instance().GetUI<PanelPopAddLifePower>(), nullptr);
  Player().LifePower = 3;
  // Stamped with the present moment, so no time counts as already waited towards a refill and the
  // lives are still missing at the tap.
  Player().LifePowerTimestamp = Dorvane::Util::Timestamp();
  Run(0.5f);
  home->BtnLife->Btn->GetButton().onClick();
  Frames(2);
  EXPECT_NE(UIManager::Instance().GetUI<PanelPopAddLifePower>(), nullptr);
}

TEST_F(HomeScreen, TheShopHidesTheCoinCounterUntilItCloses) {
  PanelHome* home = Open(5);
  home->BtnDiamond->Btn->GetButton().onClick();
  Frames(2);
  auto* shop = UIManager::Instance().GetUI<PanelPopShop>();
  ASSERT_TRUE(shop);
  Run(0.5f);
  // The counter is hidden through its group's alpha, so the alpha is what tells, not whether the
  // node is active.
  EXPECT_EQ(home->BtnDiamond->CanvasGroup->alpha, 0.f);
  UIManager::Instance().CloseUI(shop);
  Run(0.5f);
  EXPECT_EQ(home->BtnDiamond->CanvasGroup->alpha, 1.f);
}

// Every few seconds the entries that want a tap play their "Play" clip in
// turn: each swells and rocks, then stands as before.
TEST_F(HomeScreen, EntriesAskForATapWithTheirClipInTurn) {
  PanelHome* home = Open(40);
  Node& first = home->BtnNoAd1->GetNode();
  Node& second = home->BtnNoAd2->GetNode();
  // With the half second spent in Open, the panel is 5.2 s old here, so the first clip starts at
  // about 5 s.
  Run(4.5f + 0.2f);  // the wait, then 0.2 s into the first entry's clip
  EXPECT_EQ(home->AniNoAd1->Current(), "Play");
  EXPECT_GT(first.localScale.x, 1.05f);
  EXPECT_FALSE(home->AniNoAd2->IsPlaying()) << "one entry at a time";
  Run(0.5f);
  EXPECT_TRUE(home->AniNoAd2->IsPlaying());
  // Long enough for the second clip to end as well, so both entries must be back at their normal
  // size.
  Run(1.f);
  EXPECT_FLOAT_EQ(first.localScale.x, 1.f);
  EXPECT_NEAR(first.EulerAngles().z, 0.f, 0.01f);
  EXPECT_FLOAT_EQ(second.localScale.x, 1.f);
}

// The experience mark waits hidden, pops up at the first point of its path,
// flies to the last one and shrinks and fades out there; afterwards it is
// hidden at full size, ready for the next flight.
TEST_F(HomeScreen, TheExperienceMarkFliesItsPathAndFadesOutAtTheEnd) {
  PanelHome* home = Open(5);
  EXPECT_FALSE(home->ImgPoint->GetNode().ActiveSelf());
  Node& mark = *home->ObjExp;
  auto* alpha = mark.Get<CanvasGroup>();
  ASSERT_TRUE(alpha);
  EXPECT_FALSE(mark.ActiveSelf());
  // World positions, because the path's points and the mark need not share a parent.
  const glm::vec3 first = home->ExpPathArr.front()->WorldPosition();
  const glm::vec3 last = home->ExpPathArr.back()->WorldPosition();

  home->DoPlayerLevelExpAni();
  Run(0.5f);
  EXPECT_TRUE(mark.ActiveSelf());
  // Active but scaled to zero: the flight has begun, though nothing can be seen yet.
  EXPECT_FLOAT_EQ(mark.localScale.x, 0.f) << "it waits before it pops up";
  EXPECT_NEAR(glm::distance(mark.WorldPosition(), first), 0.f, 1.f);
  Run(0.45f);  // 0.95 s: popped up, dropping
  EXPECT_FLOAT_EQ(mark.localScale.x, 1.f);
  EXPECT_LT(mark.WorldPosition().y, first.y);
  Run(0.45f);  // 1.4 s: on its way, still whole
  EXPECT_EQ(alpha->alpha, 1.f);
  float toLast = glm::distance(mark.WorldPosition(), last);
  EXPECT_GT(toLast, 1.f);
  // Being nearer to the end than the whole path's span shows that the mark has left the start.
  EXPECT_LT(toLast, glm::distance(first, last));
  Run(0.25f);  // 1.65 s: nearly there, fading
  EXPECT_LT(alpha->alpha, 0.5f);
  EXPECT_LT(mark.localScale.x, 0.7f);
  // The tolerance is a tenth of the distance between the path's ends, since the mark is still
  // moving as it fades.
  EXPECT_NEAR(glm::distance(mark.WorldPosition(), last), 0.f, glm::distance(first, last) * 0.1f);
  Run(0.2f);
  EXPECT_FALSE(mark.ActiveSelf());
  // The size is restored but the alpha stays at 0, so a flight has to raise the alpha again when
  // it starts.
  EXPECT_EQ(alpha->alpha, 0.f);
  EXPECT_FLOAT_EQ(mark.localScale.x, 1.f);
}
