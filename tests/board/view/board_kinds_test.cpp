// Each prop tile and each goal kind played to a win by taps.
#include "board/view/board_play.h"
#include "board/view/fishpond.h"
#include "board/view/goal_cards.h"
#include "framework/core/event_manager.h"

namespace {

using KindsTest = BoardFixture;

// The tests below name seats on this board, such as (2, 2, 0) and (10, 4, 0), so a smaller slab
// would need those positions moved too.
EntryList Wide() { return layouts::Slab(6, 3); }

TEST_F(KindsTest, EveryPropTilePlaysToAWin) {
  for (SpecialType prop : {SpecialType::Bomb, SpecialType::Hint, SpecialType::GoldFish, SpecialType::Swap,
                           SpecialType::Lightning, SpecialType::AddTime}) {
    SCOPED_TRACE(std::string(SpecialTypeName(prop)));
    // Each pass needs a fresh host: PlayToEnd only moves while the host has recorded no end, so
    // one that already holds a win would stop the next play before its first tap. The controller
    // must be pointed at the same host, or the result lands on the old one.
    host = std::make_shared<RecordingHost>();
    host->boosters = {{prop, 2}};
    controller.host = host;
    LevelData& data = Start(layouts::FromCards(Wide()), true);
    int placed = 0;
    for (auto& slot : data.CardDic()) placed += slot.value->GetSpecialType() == prop;
    // Without this a board that got no prop tile would still be won by plain pairs, and the pass
    // would prove nothing about the prop.
    EXPECT_GT(placed, 0);
    // The placed tiles show as views of their own kind.
    for (auto& slot : data.CardDic())
      if (slot.value->GetSpecialType() == prop) EXPECT_EQ(View(slot.key)->m_SpecialType, prop);
    BoardPlayer player{*this, data};
    player.shots = std::string("prop_") + std::string(SpecialTypeName(prop));
    // The player fires free single-click props first, then aimed ones, and takes pairs last, so a
    // prop is used as soon as it is uncovered.
    player.PlayToEnd();
    EXPECT_EQ(host->wins, 1);
    EXPECT_EQ(host->losses, 0);
    ExpectViewsMatchModel(data);
    if (prop == SpecialType::AddTime) EXPECT_GE(host->addedSeconds, 10);
    if (prop == SpecialType::GoldFish) EXPECT_GE(host->diamonds, 30);
  }
}

TEST_F(KindsTest, EveryGoalKindPlaysToAWin) {
  struct Case {
    const char* name;
    // Edits the level before Start builds the board from it; a case may add a goal to the wide
    // slab or replace the card list altogether.
    std::function<void(GameLevel&)> make;
  };
  std::vector<Case> cases = {
      {"Target",
       [](GameLevel& l) {
         l.targetCardPosList = EntryList{layouts::P(0, 0, 0), layouts::P(10, 4, 0)};
       }},
      {"AutoClearTarget",
       [](GameLevel& l) {
         // The entry is a position followed by a size: a 1 by 1 by 1 tile at (4, 2, 0).
         l.autoClearTargetPosList = EntryList{{4, 2, 0, 1, 1, 1}};
       }},
      {"Multilayer", [](GameLevel& l) { l.multiLayerCardPosList = EntryList{layouts::P(2, 2, 0)}; }},
      {"MoveTarget", [](GameLevel& l) { l.FlyCardSize = 2; }},
      {"Fishpond",
       [](GameLevel& l) {
         l.cardList = layouts::Slab(4, 3, 0, 8, 0);
         l.cardList->push_back(layouts::P(0, 2, 0));
         l.cardList->push_back(layouts::P(0, 2, 1));
         // A flat list of three numbers is one position, here the bottom tile of the two stacked
         // at (0, 2).
         l.containerCardPos = IntList{0, 2, 0};
         l.goodsCardPosList = EntryList{layouts::P(8, 0, 0), layouts::P(14, 4, 0)};
       }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    host = std::make_shared<RecordingHost>();
    controller.host = host;
    GameLevel level = layouts::FromCards(Wide());
    c.make(level);
    LevelData& data = Start(level);
    auto goals = data.GetTargetList();
    // An empty goal list would let the loop after the play pass without checking anything.
    ASSERT_FALSE(goals.empty());
    BoardPlayer player{*this, data};
    // A name turns on pictures, three per round of 30 steps and at most 60, from goal_Target_001
    // to goal_Target_060 for the first case.
    player.shots = std::string("goal_") + c.name;
    player.PlayToEnd();
    // PlayToEnd also returns when its rounds run out, so this count is what catches a board that
    // got stuck.
    EXPECT_EQ(host->wins, 1);
    EXPECT_EQ(host->losses, 0);
    for (auto& goal : data.GetTargetList())
      EXPECT_LE(goal->m_Count, 0) << SpecialTypeName(goal->m_SpecialType);
    ExpectViewsMatchModel(data);
  }
}

// The pufferfish lands on an open tile with a splash that fades away, so its
// face is clear when it settles.
TEST_F(KindsTest, ThePufferfishSplashFadesOnceItHasLanded) {
  GameLevel level = layouts::FromCards(Wide());
  // This is a number of fish, not a dimension: 2 gives the two puffers counted at the end.
  level.FlyCardSize = 2;
  LevelData& data = Start(level);
  Seconds(0.5f);
  int splashing = 0;
  for (auto& slot : data.CardDic())
    if (auto* fish = dynamic_cast<MoveTargetCard*>(View(slot.key)))
      splashing += fish->m_Particle && fish->m_Particle->ActiveSelf();
  EXPECT_GT(splashing, 0) << "the landing splashes";
  Seconds(4.f);
  int puffers = 0;
  for (auto& slot : data.CardDic()) {
    auto* fish = dynamic_cast<MoveTargetCard*>(View(slot.key));
    if (!fish) continue;
    ++puffers;
    ASSERT_TRUE(fish->m_Particle);
    EXPECT_FALSE(fish->m_Particle->ActiveSelf()) << "the splash stays over the fish";
  }
  EXPECT_EQ(puffers, 2);
}

// Two quick peels of a multilayer tile announce its collection once.
TEST_F(KindsTest, AMultilayerTileIsCollectedOnce) {
  int announced = 0;
  EventManager::Instance().RegisterEvent("GameCollectMultilayerCard", nullptr, this,
                                         [&](const EventInfo&) { ++announced; });
  GameLevel level = layouts::FromCards(Wide());
  level.multiLayerCardPosList = EntryList{layouts::P(2, 2, 0)};
  LevelData& data = Start(level);
  auto* multi = dynamic_cast<MultilayerCard*>(View({2, 2, 0}));
  ASSERT_NE(multi, nullptr);
  // Two layers are left, and both peels come with no frame between them, so the second can't wait
  // for the first to play out.
  multi->m_ValueCount = 2;
  multi->UpdateMultiValue();
  multi->UpdateMultiValue();
  // Leaves time for a late or repeated announcement before the exact count is checked.
  Seconds(2.f);
  EXPECT_EQ(announced, 1);
  // The handler refers to the local counter, so it is removed, under the same name and owner,
  // before that counter goes out of scope.
  EventManager::Instance().RemoveEvent("GameCollectMultilayerCard", nullptr, this);
  (void)data;
}

}  // namespace

namespace {

GameLevel PondLevel() {
  GameLevel l = layouts::FromCards(layouts::Slab(4, 3, 0, 8, 0));
  l.cardList->push_back(layouts::P(0, 2, 0));
  l.cardList->push_back(layouts::P(0, 2, 1));
  l.containerCardPos = IntList{0, 2, 0};
  l.goodsCardPosList = EntryList{layouts::P(8, 0, 0), layouts::P(14, 4, 0)};
  return l;
}

// A fish that already has its slot in the pond is not sent a second time.
TEST_F(KindsTest, APondFishTakesOneSlot) {
  LevelData& data = Start(PondLevel());
  auto* fish = dynamic_cast<InPondFish*>(View({8, 0, 0}));
  auto* pond = dynamic_cast<Fishpond*>(View({0, 2, 0}));
  ASSERT_NE(fish, nullptr);
  ASSERT_NE(pond, nullptr);
  for (int i = 0; i < 2; ++i)
    EventManager::Instance().TriggerEvent("GameCollectInPondFish", static_cast<Card*>(fish));
  // No frame has run since the two events, so the slot must be taken while the event is handled,
  // not when the fish arrives.
  EXPECT_EQ(pond->FishGotPos.size(), 1u);
  Seconds(3.f);
  EXPECT_FALSE(data.Card({8, 0, 0})->IsLive());
  // The recycled fish view comes back clean for its next board.
  EXPECT_FALSE(fish->m_IsCollecting);
  EXPECT_FALSE(fish->m_Fishpond);
}

// Clearing a selected lightning tile, by any path, puts its glow out.
TEST_F(KindsTest, LightningGlowEndsWithItsSelection) {
  LevelData& data = Start(layouts::FromCards(layouts::Slab(6, 3)));
  CardData* lightning = data.Card({0, 0, 0});
  lightning->SetSpecialType(SpecialType::Lightning);
  // Changing the type alters only the model, so a view is created to match it before the tile is
  // tapped.
  SpecialManager::Instance().CreateCard(*lightning).ShowCardSuccess();
  ASSERT_TRUE(TapTile(lightning->Pos()));
  // Looks through all the current views instead of keeping a pointer to one, so a glow left on any
  // tile is counted after the shuffle.
  auto glowing = [&] {
    int n = 0;
    for (Card* card : SpecialManager::Instance().GetCardList())
      if (auto* common = dynamic_cast<CommonCard*>(card);
          common && common->LightFxObj && common->LightFxObj->ActiveSelf())
        ++n;
    return n;
  };
  EXPECT_GT(glowing(), 0);
  ASSERT_TRUE(controller.UseShuffleProp(false));
  // Checked with no frame in between: the shuffle call itself must put the glow out.
  EXPECT_EQ(glowing(), 0);
}

}  // namespace
