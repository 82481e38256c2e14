// Every deal must be clearable along the order it was dealt along, as an
// independent player sees the board: shapes, special kinds, difficulties and
// shuffles from mid-game states.
#include <gtest/gtest.h>

#include "board/model/layouts.h"
#include "board/model/level_data.h"
#include "board/model/replay_checker.h"
#include "engine/core/random.h"
#include "tools/levelset/deal_report.h"

namespace {

constexpr int kSeedsPerCase = 12;

replay::Board Snapshot(const LevelData& board, const GameLevel& level) {
  replay::Board b = replay::FromDealLine(DealReportLine(board, 0));
  if (level.upDownCardPosList)
    for (const IntList& e : *level.upDownCardPosList)
      if (e[4] == 1) b.pillars.push_back({{e[0], e[1], e[2]}, e[3]});
  return b;
}

// What the tile views do after every deal: a multilayer tile shows its first face.
void ShowFaces(LevelData& board) {
  for (Vector3Int p : board.RemainPosList())
    if (CardData* c = board.Card(p); c->GetSpecialType() == SpecialType::Multilayer && c->Value() == 0)
      c->ShowMultiValue();
}

// A player on the bare model: takes `count` entries of the order.
void PlayAlong(LevelData& board, const std::vector<PosPair>& order, size_t count) {
  for (size_t i = 0; i < count && i < order.size(); ++i) {
    CardData* a = board.Card(order[i].first);
    CardData* b = order[i].second == NullV3Int ? nullptr : board.Card(order[i].second);
    if (!b) {
      board.RemoveCardData(*a);
    } else if (b->GetSpecialType() == SpecialType::Fishpond) {
      board.RemoveCardData(*a);
      board.RemoveCardData(*b);
    } else {
      board.PairCard(*a, *b, 1);
    }
  }
}

struct Case {
  const char* name;
  GameLevel level;
};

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
  pond.cardList->erase(pond.cardList->end() - 2);
  pond.containerCardPos = IntList{20, 0, 0};
  pond.goodsCardPosList = EntryList{P(18, 0, 0), P(22, 0, 0)};
  cases.push_back({"fish pond", pond});
  for (unsigned s = 1; s <= 6; ++s)
    cases.push_back({"random stack", FromCards(StackGrower(s).Grow(30 + 5 * s))});
  return cases;
}

class DealReplay : public ::testing::TestWithParam<int> {};

TEST_P(DealReplay, EveryDealClearsAlongItsOrder) {
  int difficulty = GetParam();
  for (const Case& c : Cases()) {
    auto level = std::make_shared<const GameLevel>(c.level);
    for (int seed = 0; seed < kSeedsPerCase; ++seed) {
      Random::SeedShared(1000 * difficulty + seed);
      LevelData board(level, difficulty);
      board.CreateNewLayout(nullptr);
      SCOPED_TRACE(fmt::format("{} difficulty {} seed {}", c.name, difficulty, seed));
      EXPECT_EQ(board.LastDeal().sort, "passed");
      std::vector<replay::P3> leftFirst;
      auto fault = replay::Play(Snapshot(board, c.level), &leftFirst);
      EXPECT_FALSE(fault) << *fault;
      size_t presets = c.level.NormalSetValueList ? c.level.NormalSetValueList->size() : 0;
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
      ShowFaces(board);
      std::vector<PosPair> order = board.LastDeal().order;
      size_t played = Random::Shared().Range(0, static_cast<int>(order.size()));
      PlayAlong(board, order, played);
      if (board.GetRemainCount() == 0) continue;
      board.CreateNewLayout(false, true);
      SCOPED_TRACE(fmt::format("{} difficulty {} seed {} after {} steps", c.name, difficulty, seed, played));
      EXPECT_EQ(board.LastDeal().sort, "passed");
      auto fault = replay::Play(Snapshot(board, c.level));
      EXPECT_FALSE(fault) << *fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DealReplay, ::testing::Values(1, 2, 3, 4));

}  // namespace
