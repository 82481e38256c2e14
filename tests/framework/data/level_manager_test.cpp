/*
 * Checks the player's ledger: lives, unlimited-life time, coins and props, and what other parts
 * hear of their changes. The tests set fields directly through D, make a change through L and read
 * the result from the live data or the store. Refresh events are counted by a handler the fixture
 * registers, while earnings and quest progress are caught by replacing global hooks. Those hooks
 * outlive the fixture, so a test that replaces one puts the old one back.
 */
#include "framework/data/level_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/store/prefs.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_time.h"
#include "framework/data/quest_report.h"
#include "framework/data/status_manager.h"
#include "framework/startup/event_listener_manager.h"

namespace {
class Ledger : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Shared().DeleteAll();
    StatusManager::ResetCaches();
    // Loads the ledger from the emptied store, so it has to follow the deletion and the cache
    // reset.
    LevelManager::Instance().InitData();
    EventManager::Instance().RegisterEvent("RefreshLifePower", nullptr, this,
                                           [this](const EventInfo&) { ++refreshes; });
  }
  void TearDown() override {
    // The handler captures the fixture, so it has to go before the fixture does.
    EventManager::Instance().RemoveEvent("RefreshLifePower", nullptr, this);
    Prefs::Shared().DeleteAll();
  }
  PlayerData& D() { return LevelManager::Instance().GetPlayerData(); }
  LevelManager& L() { return LevelManager::Instance(); }
  int refreshes = 0;
};
}  // namespace

TEST_F(Ledger, LivesStayWithinZeroAndTheCap) {
  struct Case {
    int lives, change, expectLives;
    bool stampNow, raised;
  };
  // A change that would leave the range is dropped whole: 4 + 2 gives 4, not 5.
  const Case cases[] = {
      {5, -1, 4, true, true},    // from full: the regeneration period starts
      {3, 1, 4, true, true},     // still short of the cap: a new period
      {4, 1, 5, false, true},    // full: the stamp is cleared
      {0, -1, 0, false, false},  // below zero: dropped
      {4, 2, 4, false, false},   // past the cap: dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " + " << c.change);
    D() = PlayerData{};
    D().LifePower = c.lives;
    refreshes = 0;
    L().AddLifePower(c.change, false);
    EXPECT_EQ(D().LifePower, c.expectLives);
    EXPECT_EQ(refreshes, c.raised ? 1 : 0);
    if (c.stampNow) EXPECT_NEAR(D().LifePowerTimestamp, Dorvane::Util::Timestamp(), 1);
    if (c.expectLives == 5) EXPECT_EQ(D().LifePowerTimestamp, 0);
  }
}

TEST_F(Ledger, RunOutUnlimitedLivesExpireFirst) {
  int now = Dorvane::Util::Timestamp();
  D().LifePower = 5;
  D().UnConsumeLifePowerTimestamp = now - 4000;
  D().UnConsumeLifePowerTime = 3600;  // ended 400 s ago
  L().AddLifePower(-1, false);
  EXPECT_EQ(D().LifePower, 4) << "an ended unlimited time no longer shields a loss";
  EXPECT_EQ(D().UnConsumeLifePowerTime, 0);

  D().UnConsumeLifePowerTimestamp = now - 4000;
  D().UnConsumeLifePowerTime = 3600;
  // The old time has run out, so it is replaced rather than extended: 10 minutes give 600 seconds
  // from now.
  L().AddUnConsumeLifePowerTime(10, false);
  EXPECT_NEAR(D().UnConsumeLifePowerTimestamp, now, 1) << "new minutes count from now";
  EXPECT_EQ(D().UnConsumeLifePowerTime, 600);

  L().AddLifePower(-1, false);
  EXPECT_EQ(D().LifePower, 4) << "running unlimited time still shields a loss";
  // Time still running is extended: 360 minutes are 21600 seconds on top of the 600.
  L().AddUnConsumeLifePowerTime(360, false);
  EXPECT_EQ(D().UnConsumeLifePowerTime, 600 + 21600);
}

TEST_F(Ledger, CoinsAndPropsAreSavedAndReported) {
  L().AddDiamond(0, ResourceType::eReward, ResourceCart::Shop, false, false, true);
  EXPECT_FALSE(Prefs::Shared().Has("UserData"));
  L().AddDiamond(200, ResourceType::eIAP, ResourceCart::Shop, false, false, false);
  L().UpdatePropsData(PropType::HighLight, 1, false, false, ResourceType::eReward, ResourceCart::Game);
  // The count starts at 2, so three more make the 5 that is read back from the store below.
  L().UpdatePropsData(PropType::Bomb, 3, false, false, ResourceType::eReward, ResourceCart::Game);
  auto stored = StatusManager::UserData();
  EXPECT_EQ(stored->Coins, 200);
  EXPECT_EQ(stored->BombPropCount, 5);
  EXPECT_TRUE(LevelManager::IsProp(PropType::AddTime));
  EXPECT_FALSE(LevelManager::IsProp(PropType::HighLight));
}

// Counts stop at the integer's limits instead of wrapping to the other sign,
// and what is reported is the change that was made.
TEST_F(Ledger, CountsSaturateAtTheLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  std::vector<int> earned;
  auto kept = AnalyticsHook::Get().earn;
  AnalyticsHook::Get().earn = [&](std::string_view, int amount, std::string_view, std::string_view) {
    earned.push_back(amount);
  };
  D().Coins = kMax - 10;
  // Only 10 coins fit below the limit, so 10 is what the hook hears.
  L().AddDiamond(100, ResourceType::eIAP, ResourceCart::Shop, false, false, false);
  EXPECT_EQ(D().Coins, kMax);
  // The largest int plus the smallest is -1 and needs no limit; the same spend again would wrap,
  // and stops at the smallest int instead.
  L().AddDiamond(kMin, ResourceType::sGame, ResourceCart::Shop, false, false, false);
  EXPECT_EQ(D().Coins, -1);
  L().AddDiamond(kMin, ResourceType::sGame, ResourceCart::Shop, false, false, false);
  EXPECT_EQ(D().Coins, kMin);
  D().BombPropCount = kMax;
  L().UpdatePropsData(PropType::Bomb, 3, false, false, ResourceType::eReward, ResourceCart::Game);
  EXPECT_EQ(D().BombPropCount, kMax);
  L().AddExtraLifePower(kMax, false);
  EXPECT_EQ(D().PlayerMaxLifePower, kMax);
  EXPECT_EQ(D().LifePower, kMax);
  L().AddLifePower(kMax, false);
  EXPECT_EQ(D().LifePower, kMax) << "lives never pass the cap";
  // Minutes become seconds, so the first call already passes the limit of an int and has to stop
  // there. The end time worked out from it must stay positive as well.
  L().AddUnConsumeLifePowerTime(kMax, false);
  L().AddUnConsumeLifePowerTime(kMax, false);
  EXPECT_EQ(D().UnConsumeLifePowerTime, kMax);
  EXPECT_GT(D().UnlimitedEnd(), 0);
  // The saved record holds the negative count as it is; raising it to zero is left to InitData
  // when the ledger is next loaded.
  EXPECT_EQ(StatusManager::UserData()->Coins, kMin);
  EXPECT_EQ(earned, (std::vector<int>{10}))
      << "the coins that were really added; a prop at its limit gains none";
  // The replaced hook refers to the local list, so the old one has to be back before the test
  // returns.
  AnalyticsHook::Get().earn = kept;
}

TEST_F(Ledger, PlayerLevelOfAGameLevel) {
  // The rows fit player level 5 starting at game level 13 and spanning four, so 14 is 1/4 of the
  // way. For 50 the fraction is 1/6, rounded to two places as 0.17.
  const std::tuple<int, int, float> cases[] = {
      {1, 1, 0.f}, {13, 5, 0.f}, {14, 5, 0.25f}, {30, 9, 0.2f}, {50, 13, 0.17f}};
  for (auto [game, level, progress] : cases) {
    // Starts at a value no row expects, so a callback that is not called fails the comparison.
    float got = -1;
    EXPECT_EQ(LevelManager::GetPlayerLevel(game, [&](int, float p) { got = p; }), level);
    EXPECT_FLOAT_EQ(got, progress);
  }
}

// The quest layer hears coins spent, whoever spends them, and one life
// exchange for each life item a sale grants; earnings and other goods are
// not progress.
TEST_F(Ledger, SpendingAndLifeItemsReachTheQuestLayer) {
  std::vector<std::pair<QuestType, int>> recorded;
  auto kept = QuestReport::hook;
  QuestReport::hook = [&](const QuestEvent& event) {
    if (event.what == QuestEvent::What::Record) recorded.emplace_back(event.kind, event.amount);
  };
  D().Coins = 500;
  L().AddDiamond(-200, ResourceType::sExchange, ResourceCart::Revive, false, false, true);
  L().AddDiamond(80, ResourceType::eReward, ResourceCart::Game, false, false, true);
  L().AddDiamond(0, ResourceType::sExchange, ResourceCart::Shop, false, false, true);
  L().AddDiamondData(-30, ResourceType::sExchange, ResourceCart::PropExchange);
  L().UpdatePropsData(PropType::Bomb, -1, false, false, ResourceType::sGame, ResourceCart::Game);
  EventListenerManager& grant = EventListenerManager::Instance();
  // The amount of 30 does not reach the quest layer: this item counts as one exchange, like the
  // refill below.
  grant.AddAwardProp(static_cast<int>(PropType::LifePowerUnConsumeTime), 30, ResourceType::eIAP,
                     ResourceCart::Shop);
  grant.AddAwardProp(static_cast<int>(PropType::Diamond), 1000, ResourceType::eIAP, ResourceCart::Shop);
  grant.AddAwardProp(static_cast<int>(PropType::LifePowerRefill), 1, ResourceType::eIAP, ResourceCart::Shop);
  using Q = QuestType;
  EXPECT_EQ(recorded, (std::vector<std::pair<QuestType, int>>{{Q::ConsumeDiamond, 200},
                                                              {Q::ConsumeDiamond, 30},
                                                              {Q::ExchangeGetLife, 1},
                                                              {Q::ExchangeGetLife, 1}}));
  // The sum is 500 - 200 + 80 - 30 + 1000.
  EXPECT_EQ(D().Coins, 1350);
  QuestReport::hook = kept;
}
