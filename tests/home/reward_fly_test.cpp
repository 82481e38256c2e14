/*
 * Checks the coins that fly to the coin counter, and the reward rows and icons that go with them.
 * A burst is asked for by event or by a direct call; the counter launches icons, lifts itself with
 * an extra canvas while they land, and calls back when they are done. Coins in the save are the
 * ledger and already include the reward, so the counter first shows a smaller total and has to end
 * at the saved one. Tests sample the icons in flight frame by frame to find their peak.
 */
#include <gtest/gtest.h>

#include <any>

#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/btn_diamond.h"
#include "home/home_fixture.h"
#include "home/panel_reward_fly.h"
#include "home/reward_data.h"
#include "home/reward_item.h"

namespace {

struct RewardFly : HomeFixture {
  BtnDiamond* counter = nullptr;
  void SetUp() override {
    HomeFixture::SetUp();
    Player().Coins = 350;
    counter = &BtnDiamond::Build(*screen, 0, 0);
    Frames(1);
  }
  void Burst(int count, std::function<void()> done = {}) {
    // The values travel as std::any and are read back by exact type and place: an int count, a
    // glm::vec3 start in world space, then the callback. An empty callback is left out.
    std::vector<std::any> values{count, glm::vec3(1.f, -2.f, 0.f)};
    if (done) values.emplace_back(done);
    EventManager::Instance().TriggerEvent("CollectDiamondAni", std::move(values));
  }
};

}  // namespace

TEST(RewardRow, ClassifiesItemCodes) {
  // Both flags are checked for every code, so that none counts as heart and prop at once. The
  // codes sit at the edges of the ranges: 112 is no prop though 111 and 113 are.
  const std::pair<int, const char*> rows[] = {
      {2, ""},       {10, "heart"}, {13, "heart"}, {14, ""},      {100, "prop"}, {104, "prop"}, {105, ""},
      {110, "prop"}, {111, "prop"}, {112, ""},     {113, "prop"}, {116, "prop"}, {2000, ""},    {2002, ""},
  };
  for (auto [code, kind] : rows) {
    RewardData row{code, 1};
    EXPECT_EQ(row.IsPropReward(), std::string(kind) == "prop") << code;
    EXPECT_EQ(row.IsHeartReward(), std::string(kind) == "heart") << code;
  }
  EXPECT_EQ(RewardInfo(3, PropType::Diamond).ToString(), "PropType:Diamond Count:3");
}

TEST_F(RewardFly, RefreshingAnItemTwiceKeepsOnlyTheSecondRow) {
  RewardItem& item = RewardItem::Build(*screen);
  item.Refresh({112, 4}, true);
  // The second row differs in kind, count and effect flag, so anything left over from the first
  // would show. A negative count is printed as it is.
  item.Refresh({12, -3}, false);
  EXPECT_EQ(item.numTxt->GetText(), "x-3");
  EXPECT_EQ(item.IconImg->SpriteKey(), "icons/prop_12_big");
  EXPECT_FALSE(item.fx->ActiveSelf());
  EXPECT_TRUE(item.isheart);
  EXPECT_FALSE(item.isProp);
}

TEST_F(RewardFly, ABurstFliesAtMostFifteenIconsAndTheCounterEndsAtTheLedger) {
  // Shows the ledger less the coins still to arrive: 350 - 40 = 310.
  counter->SetDiamondTxt(40);
  EXPECT_EQ(counter->TextDiamond->GetText(), "310");
  int done = 0, peak = 0;
  Burst(40, [&] { ++done; });
  EXPECT_TRUE(counter->HasCanvas());
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    // Icons leave and land at different times, so the most in flight at once is only found by
    // looking at each frame.
    peak = std::max(peak, counter->m_CollectItemAni->InFlight());
  }
  EXPECT_EQ(peak, 15);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(counter->TextDiamond->GetText(), "350");
  EXPECT_FALSE(counter->HasCanvas()) << "the punch's end takes the extra canvas away";
}

// Coins that leave from the corner of a panel spread out inside it: at the
// height of the burst, every coin lies wholly on the panel.
TEST_F(RewardFly, ABurstGivenItsPanelSpreadsOutInsideIt) {
  // The panel and the start in the counter's canvas units, given in world.
  const Node& flights = *counter->m_CollectItemAni->m_ItemParent;
  // Turns a point in the flight layer's units into world space, dropping depth.
  auto world = [&](glm::vec2 p) { return glm::vec2(flights.LocalToWorld({p, 0.f})); };
  const Rect panel{world({-120.f, -260.f}), world({260.f, 200.f})};
  // The start is 20 units from the panel's left and top edges, so a spread to all sides would
  // throw coins outside it.
  counter->CollectDiamondAni(15, flights.LocalToWorld({-100.f, 180.f, 0.f}), {}, panel);
  Run(0.72f);  // the last coin has spread; the first has not yet left
  ASSERT_EQ(counter->m_CollectItemAni->InFlight(), 15);
  int seen = 0;
  // One hundredth of the panel's width, in world units, to allow for rounding.
  const float slack = 0.01f * (panel.max.x - panel.min.x);
  for (const auto& child : flights.Children()) {
    const Node* icon = child.get();
    // Children that are switched off are not in flight and may lie anywhere.
    if (!icon->ActiveSelf()) continue;
    ++seen;
    Rect r = icon->LocalRect();
    glm::vec2 low(icon->LocalToWorld({r.min, 0.f})), high(icon->LocalToWorld({r.max, 0.f}));
    EXPECT_GE(low.x, panel.min.x - slack);
    EXPECT_GE(low.y, panel.min.y - slack);
    EXPECT_LE(high.x, panel.max.x + slack);
    EXPECT_LE(high.y, panel.max.y + slack);
  }
  EXPECT_EQ(seen, 15);
}

TEST_F(RewardFly, OverlappingBurstsShareOneCanvasAndAnEmptyBurstEndsAtOnce) {
  Burst(5);
  Frames(10);
  Burst(5);
  int canvases = 0;
  // HasCanvas can't tell one canvas from two, so the components are counted.
  for (auto& c : counter->GetNode().Components()) canvases += dynamic_cast<Canvas*>(c.get()) != nullptr;
  EXPECT_EQ(canvases, 1) << "exactly one extra canvas";
  Run(3.f);
  EXPECT_FALSE(counter->HasCanvas());

  int done = 0;
  Burst(0, [&] { ++done; });
  // With no icon to land, nothing later would call back, so the callback has to run within the
  // trigger itself. The check a second later makes sure it doesn't run again.
  EXPECT_EQ(done, 1) << "no icons to wait for";
  Run(1.f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(counter->TextDiamond->GetText(), "350");
}

TEST_F(RewardFly, AGroupBurstCapsEachGroupAndEndsOnce) {
  int done = 0, peak = 0;
  // Declared as std::function because a bare lambda would sit in the std::any under its own type
  // and not be recognised.
  std::function<void()> end = [&] { ++done; };
  EventManager::Instance().TriggerEvent(
      "CollectGroupDiamondAni",
      std::vector<std::any>{std::vector<int>{12, 3}, std::vector<glm::vec3>{{0, 1, 0}, {1, 0, 0}}, end});
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    peak = std::max(peak, counter->m_CollectItemAni->InFlight());
  }
  // The group of 12 is cut to 10 and the group of 3 flies whole: 10 + 3 = 13.
  EXPECT_EQ(peak, 13);
  EXPECT_EQ(done, 1);
}

TEST_F(RewardFly, TheCoinFlyDialogShowsTheOldTotalFliesAndCloses) {
  // Leaves the dialog's own counter as the one under test; the fixture's pointer is not used after
  // this.
  counter->GetNode().Destroy();
  Player().Coins = 1040;
  bool closed = false;
  auto& panel = UIManager::Instance().ShowUI<PanelRewardFly>(
      CoinFlyData(40, glm::vec3(0.f)), {.onCloseed = Callback<>([&] { closed = true; })});
  Run(0.25f);
  EXPECT_EQ(panel.BtnDiamond->TextDiamond->GetText(), "1,000");
  Run(2.f);
  EXPECT_EQ(panel.BtnDiamond->TextDiamond->GetText(), "1,040");
  EXPECT_FALSE(closed);
  Run(1.f);
  EXPECT_TRUE(closed);
}

// Coins that land while another counter is on screen (a shop closing under
// the fly-in) burst into the fly's own counter alone.
TEST_F(RewardFly, TheCoinFlyBurstsIntoItsOwnCounterOnly) {
  Player().Coins = 1040;
  counter->SetDiamondUI(false, false);
  auto& panel = UIManager::Instance().ShowUI<PanelRewardFly>(CoinFlyData(40, glm::vec3(0.f)));
  // Both counters are watched over the same frames: zero on the other one means something only if
  // icons did fly to the dialog's own.
  int elsewhere = 0, own = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    elsewhere = std::max(elsewhere, counter->m_CollectItemAni->InFlight());
    own = std::max(own, panel.BtnDiamond->m_CollectItemAni->InFlight());
  }
  EXPECT_GT(own, 0);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_FALSE(counter->HasCanvas());
  EXPECT_EQ(counter->TextDiamond->GetText(), "1,040");
}
