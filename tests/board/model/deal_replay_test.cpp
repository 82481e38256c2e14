// Every deal must be clearable along the order it was dealt along, as an
// independent player sees the board: shapes, special kinds, difficulties and
// shuffles from mid-game states.
#include <gtest/gtest.h>

#include <random>

#include "board/model/deal_check.h"
#include "board/model/layouts.h"
#include "board/model/level_data.h"
#include "board/model/replay_checker.h"
#include "engine/core/random.h"
#include "tools/levelset/deal_report.h"

namespace {

// Deals per case at each difficulty; the shuffle test runs half as many, 6.
constexpr int kSeedsPerCase = 12;

// The board as the slow player reads it: the deal goes out as a report line and is parsed back.
// Pillars are then added from the level's own list, for entries whose fifth number is 1. {0, 0, 0,
// 2, 1} gives a pillar of height 2 at (0, 0, 0), while {10, 6, 0, 1, 0} gives none.
replay::Board Snapshot(const LevelData& board, const GameLevel& level) {
  replay::Board b = replay::FromDealLine(DealReportLine(board, 0));
  if (level.upDownCardPosList)
    for (const IntList& e : *level.upDownCardPosList)
      if (e[4] == 1) b.pillars.push_back({{e[0], e[1], e[2]}, e[3]});
  return b;
}

using deal_check::PlayAlong;
using deal_check::ShowFaces;

struct Case {
  const char* name;
  GameLevel level;
};

// The level comes in by value, so a change touches this copy alone and a case can be written as
// one expression.
GameLevel With(GameLevel level, auto&& change) {
  change(level);
  return level;
}

std::vector<Case> Cases() {
  using namespace layouts;
  std::vector<Case> cases{
      {"pyramid144", FromCards(Pyramid144())},
      {"slab", FromCards(Slab(8, 5))},
      {"spires", FromCards(Spires(6, 4, 6, 2))},
      {"tall spire", FromCards(Spires(8, 4, 6, 1))},
      {"targets", With(FromCards(SmallPyramid()),
                       [](GameLevel& l) {
                         l.targetCardPosList = EntryList{P(0, 0, 0), P(10, 6, 0), P(4, 3, 2), P(2, 2, 1)};
                       })},
      {"auto clear", With(FromCards(SmallPyramid()),
                          [](GameLevel& l) {
                            l.autoClearTargetPosList = EntryList{{0, 0, 0, 1, 1, 1}, {4, 3, 2, 1, 1, 1}};
                          })},
      {"multilayer", With(FromCards(SmallPyramid()),
                          [](GameLevel& l) {
                            l.multiLayerCardPosList = EntryList{P(0, 0, 0), P(6, 4, 1), P(4, 3, 2)};
                          })},
      {"props", With(FromCards(Pyramid144()), [](GameLevel& l) { l.HintSize = 2, l.BombSize = 2; })},
      {"gold fish", With(FromCards(Pyramid144()), [](GameLevel& l) { l.GoldFishSize = 6; })},
      {"moving goal", With(FromCards(SmallPyramid()), [](GameLevel& l) { l.FlyCardSize = 6; })},
      {"face goal", With(FromCards(SmallPyramid()),
                         [](GameLevel& l) {
                           l.SetOtherTargetValueList = EntryList{{5, 4}, {12, 2}};
                         })},
      {"presets",
       With(FromCards(SmallPyramid()),
            [](GameLevel& l) {
              // A position and then its value. EveryDealClearsAlongItsOrder counts these entries
              // and expects four tiles to leave ahead of the order.
              l.NormalSetValueList = EntryList{{0, 0, 0, 7}, {10, 6, 0, 7}, {4, 3, 2, 352}, {2, 2, 1, 351}};
            })},
      {"elevators", With(FromCards(SmallPyramid()),
                         [](GameLevel& l) {
                           l.upDownCardPosList = EntryList{{0, 0, 0, 2, 1}, {10, 6, 0, 1, 0}};
                         })},
  };
  // A pond of fish: the pond on the slab, three fish inside it.
  GameLevel pond = FromCards(Slab(6, 4));
  pond.cardList->insert(pond.cardList->end(), {P(20, 0, 0), P(18, 0, 0), P(20, 0, 0 + 0), P(22, 0, 0)});
  // Of the four tiles just added, end() - 2 is the third, the second (20, 0, 0). Taking it off
  // leaves one tile each at x = 20, 18 and 22, the positions named by the two lists below.
  pond.cardList->erase(pond.cardList->end() - 2);
  pond.containerCardPos = IntList{20, 0, 0};
  pond.goodsCardPosList = EntryList{P(18, 0, 0), P(22, 0, 0)};
  cases.push_back({"fish pond", pond});
  for (unsigned s = 1; s <= 6; ++s)
    cases.push_back({"random stack", FromCards(StackGrower(s).Grow(30 + 5 * s))});
  return cases;
}

class DealReplay : public ::testing::TestWithParam<int> {};

// The parameter is the difficulty. Each case is dealt from fixed seeds and the slow player follows
// the order to an empty board.
TEST_P(DealReplay, EveryDealClearsAlongItsOrder) {
  int difficulty = GetParam();
  for (const Case& c : Cases()) {
    auto level = std::make_shared<const GameLevel>(c.level);
    for (int seed = 0; seed < kSeedsPerCase; ++seed) {
      // Seeding comes before the board is built, so a failing trace can be dealt again. Difficulty
      // 2 with seed 5 gives 2005, and with 12 seeds the difficulties never share one.
      Random::SeedShared(1000 * difficulty + seed);
      LevelData board(level, difficulty);
      board.CreateNewLayout(nullptr);
      SCOPED_TRACE(fmt::format("{} difficulty {} seed {}", c.name, difficulty, seed));
      EXPECT_EQ(board.LastDeal().sort, "passed");
      std::vector<replay::P3> leftFirst;
      auto fault = replay::Play(Snapshot(board, c.level), &leftFirst);
      // An empty result means the board was cleared. The message is evaluated on failure alone, so
      // *fault is not read when there is none.
      EXPECT_FALSE(fault) << *fault;
      size_t presets = c.level.NormalSetValueList ? c.level.NormalSetValueList->size() : 0;
      // A level without presets must have no tile leaving ahead of the order; any extra one is a
      // tile the order forgot.
      EXPECT_EQ(leftFirst.size(), presets);
      for (Vector3Int p : board.RemainPosList()) {
        const CardData* tile = board.Card(p);
        if (SpecialTypeManager::IsValuePairCard(tile->GetSpecialType()))
          EXPECT_FALSE(tile->ShownFaces().empty());
      }
    }
  }
}

TEST_P(DealReplay, ShufflesFromMidGameClearAlongTheirOrder) {
  int difficulty = GetParam();
  for (const Case& c : Cases()) {
    if (c.level.NormalSetValueList || c.level.upDownCardPosList) continue;  // presets and lifts stay put
    auto level = std::make_shared<const GameLevel>(c.level);
    for (int seed = 0; seed < kSeedsPerCase / 2; ++seed) {
      Random::SeedShared(7000 * difficulty + seed);
      LevelData board(level, difficulty);
      board.CreateNewLayout(nullptr);
      // There are no tile views here to turn up the first face of multilayer tiles, so it has to
      // be done before any step is played.
      ShowFaces(board);
      std::vector<PosPair> order = board.LastDeal().order;
      size_t played = Random::Shared().Range(0, static_cast<int>(order.size()));
      PlayAlong(board, order, played);
      // The whole order may have been played, which leaves nothing to shuffle.
      if (board.GetRemainCount() == 0) continue;
      board.CreateNewLayout(false, true);
      SCOPED_TRACE(fmt::format("{} difficulty {} seed {} after {} steps", c.name, difficulty, seed, played));
      EXPECT_EQ(board.LastDeal().sort, "passed");
      // The snapshot is taken again because the shuffle gave the board new faces and a new order.
      auto fault = replay::Play(Snapshot(board, c.level));
      EXPECT_FALSE(fault) << *fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DealReplay, ::testing::Values(1, 2, 3, 4));

// Deals `count` boards of a shipped level and shuffles every other one
// part-way through its order; the slow player follows each board.
void DealAndShuffleShipped(int id, int difficulty, int count, uint64_t seed) {
  const GameLevel file = deal_check::Shipped(id);
  auto level = std::make_shared<const GameLevel>(file);
  // Seeded once for the whole run, not per deal: deal 5 depends on the draws of deals 0 to 4, so
  // replaying it means starting from the first.
  Random::SeedShared(seed);
  for (int deal = 0; deal < count; ++deal) {
    SCOPED_TRACE(fmt::format("level {} difficulty {} deal {}", id, difficulty, deal));
    LevelData board(level, difficulty);
    board.CreateNewLayout(nullptr);
    EXPECT_EQ(board.LastDeal().sort, "passed");
    auto fault = replay::Play(Snapshot(board, file));
    // A failed ASSERT leaves this function only, so the caller still goes on to its next level or
    // difficulty.
    ASSERT_FALSE(fault) << *fault;
    if (deal % 2) continue;
    ShowFaces(board);
    std::vector<PosPair> order = board.LastDeal().order;
    PlayAlong(board, order, Random::Shared().Range(0, static_cast<int>(order.size())));
    if (!board.CheckCanShuffle()) continue;
    // Counted after the play and before the shuffle, since the steps played may have taken special
    // tiles off.
    std::map<SpecialType, int> kept = deal_check::SpecialCounts(board);
    board.CreateNewLayout(false, true);
    EXPECT_EQ(deal_check::SpecialCounts(board), kept);
    // Looser than the check on the first deal: any result but "dead" will do, as long as the order
    // still clears the board.
    EXPECT_NE(board.LastDeal().sort, "dead");
    fault = replay::Play(Snapshot(board, file));
    ASSERT_FALSE(fault) << "after a shuffle: " << *fault;
  }
}

// Two goal tiles stacked on each other once drove the search past its budget
// on these levels at difficulty 3, and its last resort took one off alone.
TEST(ShippedDealReplay, TheStackedGoalLevelsDealSoundlyAtDifficultyThree) {
  for (int id : {377, 1859}) DealAndShuffleShipped(id, 3, 600, id);
}

TEST(ShippedDealReplay, ASampleOfShippedLevelsDealsSoundlyAtEveryDifficulty) {
  constexpr int kSample = 40;
  constexpr int kDeals = 6;
  // A fixed draw, so that a failure replays; the sweep covers every level.
  std::mt19937 pick(36036);
  for (int i = 0; i < kSample; ++i) {
    int id = std::uniform_int_distribution<int>(0, 2114)(pick);
    // Drawn before the skip below, so a skipped level uses up its numbers too and the later picks
    // don't shift.
    uint64_t seed = pick();
    // A level whose file fixes its faces is not dealt (level 1).
    const GameLevel file = deal_check::Shipped(id);
    if (file.valueList && !file.valueList->empty()) continue;
    SCOPED_TRACE(fmt::format("sample seed {}", seed));
    for (int difficulty = 1; difficulty <= 4; ++difficulty)
      DealAndShuffleShipped(id, difficulty, kDeals, seed);
  }
}

// The fast player of the level-set sweep gives the slow player's verdict on
// sound orders and on orders broken by moving or splitting one entry.
TEST(ShippedDealReplay, TheFastPlayerAgreesWithTheSlowOne) {
  for (int id : {33, 377, 1033, 1859, 2100}) {
    const GameLevel file = deal_check::Shipped(id);
    auto level = std::make_shared<const GameLevel>(file);
    for (int seed = 0; seed < 30; ++seed) {
      Random::SeedShared(seed);
      // Difficulty goes by seed % 4 and the kind of damage by seed % 3, so 12 seeds in a row meet
      // every combination.
      LevelData board(level, 1 + seed % 4);
      board.CreateNewLayout(nullptr);
      auto layout = deal_check::LayoutOf(board, file);
      std::vector<PosPair> order = board.LastDeal().order;
      size_t at = Random::Shared().Range(0, static_cast<int>(order.size()));
      std::vector<PosPair> broken = order;
      if (seed % 3 == 0) {
        // With at = 2, A B C D becomes C A B C D, and the erase at index 3 leaves C A B D. The
        // result may still be a sound order, so the test compares verdicts and doesn't demand a
        // refusal.
        broken.insert(broken.begin(), broken[at]);  // taken off before its turn
        broken.erase(broken.begin() + static_cast<std::ptrdiff_t>(at) + 1);
      } else if (seed % 3 == 1 && broken[at].second != NullV3Int) {
        // The partner is inserted before it is cleared from its entry, or an empty position would
        // go in. Entries without a partner, and seeds with remainder 2, leave the order whole.
        broken.insert(broken.begin() + static_cast<std::ptrdiff_t>(at) + 1, {broken[at].second, NullV3Int});
        broken[at].second = NullV3Int;  // a pair split in two
      }
      for (const auto& candidate : {order, broken}) {
        replay::Board snapshot = Snapshot(board, file);
        // The snapshot carries the board's own order, which gives way to the candidate.
        snapshot.order.clear();
        for (const PosPair& e : candidate)
          snapshot.order.push_back({{e.first.x, e.first.y, e.first.z},
                                    e.second == NullV3Int
                                        ? std::nullopt
                                        : std::optional<replay::P3>({e.second.x, e.second.y, e.second.z})});
        bool slow = !replay::Play(snapshot);
        // Replay treats tiles that no step names as already gone; both candidates name the same
        // tiles, so both start from the same board.
        bool fast = !deal_check::Replay(board, *layout, &candidate);
        EXPECT_EQ(fast, slow) << "level " << id << " seed " << seed;
      }
    }
  }
}

}  // namespace
