// The mended faults of the board model: each test builds the fixture that
// showed the fault and checks the sound behaviour.
#include <gtest/gtest.h>

#include <map>

#include "board/model/deal_check.h"
#include "board/model/layouts.h"
#include "board/model/level_data.h"
#include "board/model/replay_checker.h"
#include "engine/core/random.h"
#include "tools/levelset/deal_report.h"

namespace {

using deal_check::CountKind;
using layouts::P;
using layouts::Shared;

// Boards with no order at all still come back (the search is bounded; its
// speed is measured by the deal benchmark), and no tile is blank.
TEST(LevelFaults, SearchIsBoundedOnBoardsWithoutOrder) {
  EntryList odd = layouts::Slab(5, 3);  // 15 tiles
  EntryList stacked{P(0, 0, 0), P(0, 0, 1)};
  EntryList spire = layouts::Slab(2, 1);
  for (int z = 1; z <= 6; ++z) spire.push_back(P(0, 0, z));
  GameLevel pond = layouts::FromCards(layouts::Slab(4, 2));
  pond.cardList->push_back(P(20, 0, 0));
  pond.containerCardPos = IntList{20, 0, 0};
  for (const GameLevel& level :
       {layouts::FromCards(odd), layouts::FromCards(stacked), layouts::FromCards(spire), pond}) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      Random::SeedShared(difficulty);
      LevelData board(Shared(level), difficulty);
      board.CreateNewLayout(nullptr);
      board.CreateNewLayout(false, true);
      for (Vector3Int p : board.RemainPosList())
        if (board.Card(p)->GetSpecialType() == SpecialType::None) EXPECT_GT(board.Card(p)->Value(), 0);
    }
  }
}

// Four goal tiles in a row: the order may never take one off alone.
TEST(LevelFaults, EvenKindPairGoalsNeverLeaveAlone) {
  GameLevel level = layouts::FromCards(layouts::SmallPyramid());
  level.targetCardPosList =
      EntryList{P(0, 0, 0), P(2, 0, 0), P(4, 0, 0), P(6, 0, 0), P(8, 0, 0), P(10, 0, 0)};
  for (int seed = 0; seed < 40; ++seed) {
    Random::SeedShared(seed);
    LevelData board(Shared(level), 3);
    board.CreateNewLayout(nullptr);
    for (const PosPair& e : board.LastDeal().order)
      if (board.Card(e.first)->GetSpecialType() == SpecialType::Target) EXPECT_NE(e.second, NullV3Int);
    EXPECT_FALSE(replay::Play(replay::FromDealLine(DealReportLine(board, 0))));
  }
}

// With Hint and Bomb tiles, clearing every plain tile meets the None goal.
TEST(LevelFaults, NoneGoalCountsTheTilesLeftAfterProps) {
  GameLevel level = layouts::FromCards(layouts::SmallPyramid());
  level.HintSize = 2;
  level.BombSize = 2;
  Random::SeedShared(3);
  LevelData board(Shared(level), 2);
  board.CreateNewLayout(nullptr);
  EXPECT_EQ(board.GetTargetList().front()->m_Count, CountKind(board, SpecialType::None));
  EXPECT_EQ(CountKind(board, SpecialType::Hint) + CountKind(board, SpecialType::Bomb), 4);
}

// A re-deal leaves removed presets out and keeps every face paired.
TEST(LevelFaults, RedealSkipsRemovedPresetsAndKeepsPairs) {
  GameLevel level = layouts::FromCards(layouts::Slab(6, 2));
  level.NormalSetValueList = EntryList{{0, 0, 0, 7}, {10, 0, 0, 7}};
  level.SetOtherTargetValueList = EntryList{{7, 6}};  // two more pairs of 7 are dealt
  std::unique_ptr<LevelData> found;
  for (int seed = 0; seed < 200 && !found; ++seed) {
    Random::SeedShared(seed);
    auto board = std::make_unique<LevelData>(Shared(level), 2);
    board->CreateNewLayout(nullptr);
    auto same = board->GetSameList(*board->Card({0, 0, 0}));
    std::erase(same, Vector3Int{10, 0, 0});
    if (same.empty()) continue;
    // The player matches one preset 7 with a dealt 7.
    board->PairCard(*board->Card({0, 0, 0}), *board->Card(same.front()), 1);
    found = std::move(board);
  }
  ASSERT_TRUE(found);
  LevelData& board = *found;
  board.CreateNewLayout(false, true);
  EXPECT_TRUE(board.Card({0, 0, 0})->IsFind());
  std::map<int, int> faces;
  for (Vector3Int p : board.RemainPosList()) ++faces[board.Card(p)->Value()];
  for (auto [face, n] : faces) EXPECT_EQ(n % 2, 0) << "face " << face;
  EXPECT_FALSE(replay::Play(replay::FromDealLine(DealReportLine(board, 0))));
}

// A re-deal hands back every prop tile, also on boards the search can't order:
// one whose plain tiles can't all pair (a lone goal tile that pairs by kind),
// and one with a spire that nothing can reach.
TEST(LevelFaults, ARedealKeepsEveryPropTile) {
  GameLevel lone = layouts::FromCards(layouts::SmallPyramid());
  lone.targetCardPosList = EntryList{P(0, 0, 0)};
  EntryList spire = layouts::Slab(6, 2);
  for (int z = 1; z <= 6; ++z) spire.push_back(P(0, 0, z));
  const KindCounts boosters{{SpecialType::Bomb, 2}, {SpecialType::Lightning, 2}, {SpecialType::AddTime, 2}};
  auto props = [](const LevelData& board) {
    std::map<SpecialType, int> out;
    for (Vector3Int p : board.RemainPosList())
      if (SpecialType t = board.Card(p)->GetSpecialType(); SpecialTypeManager::IsSingleProp(t)) ++out[t];
    return out;
  };
  for (const GameLevel& level : {lone, layouts::FromCards(spire)}) {
    for (int seed = 0; seed < 12; ++seed) {
      Random::SeedShared(seed);
      LevelData board(Shared(level), 1 + seed % 4);
      board.CreateNewLayout(nullptr);
      board.ChangeLevelProp(boosters);
      std::map<SpecialType, int> before = props(board);
      ASSERT_EQ(before.size(), 3u);
      board.CreateNewLayout(false, true);
      EXPECT_EQ(props(board), before) << "seed " << seed;
    }
  }
}

// A shuffle ends a moving-goal failure, as a revive by adding tiles does.
TEST(LevelFaults, EveryRedealClearsTheMovingGoalFailure) {
  GameLevel level = layouts::FromCards(layouts::Slab(4, 1));
  level.FlyCardSize = 8;
  Random::SeedShared(2);
  LevelData board(Shared(level), 2);
  board.CreateNewLayout(nullptr);
  board.ShowMoveTarget();
  board.ShowMoveTarget();  // asks for more pairs than the board has
  ASSERT_TRUE(board.IsMoveTargetFailure());
  board.CreateNewLayout(false, true);
  EXPECT_FALSE(board.IsMoveTargetFailure());
}

// Boosters on a board without enough common pairs end, placing fewer.
TEST(LevelFaults, BoostersEndWhenCommonPairsRunOut) {
  Random::SeedShared(4);
  LevelData board(Shared(layouts::FromCards(layouts::Slab(4, 1))), 2);
  board.CreateNewLayout(nullptr);
  std::vector<Vector3Int> changed = board.ChangeLevelProp({{SpecialType::Hint, 8}, {SpecialType::Swap, 4}});
  EXPECT_LE(changed.size(), 4u);
  for (Vector3Int p : changed) EXPECT_TRUE(SpecialTypeManager::IsSingleProp(board.Card(p)->GetSpecialType()));
}

// The fallback that places props never turns a multilayer tile into one.
TEST(LevelFaults, FallbackPropsTakePlainTilesOnly) {
  EntryList cards{P(0, 0, 0), P(0, 0, 1), P(2, 0, 0), P(4, 0, 0)};
  GameLevel level = layouts::FromCards(cards);
  level.multiLayerCardPosList = EntryList{P(0, 0, 0)};
  level.HintSize = 2;
  for (int seed = 0; seed < 20; ++seed) {
    Random::SeedShared(seed);
    LevelData board(Shared(level), 2);
    board.CreateNewLayout(nullptr);
    EXPECT_EQ(board.Card({0, 0, 0})->GetSpecialType(), SpecialType::Multilayer);
  }
}

// Lightning on a face with more stacked copies than partners puts the
// unpartnered copy back into its stack, with its layer.
TEST(LevelFaults, LightningPutsAnUnpartneredStackedFaceBack) {
  GameLevel level = layouts::FromCards(EntryList{P(0, 0, 0), P(4, 0, 0), P(8, 0, 0)});
  level.multiLayerCardPosList = EntryList{P(4, 0, 0), P(8, 0, 0)};
  level.valueList = IntList{7, 2, 3};
  LevelData board(Shared(level), 1);
  board.CreateNewLayout(nullptr);
  CardData* m1 = board.Card({4, 0, 0});
  CardData* m2 = board.Card({8, 0, 0});
  m1->SetValue(7);  // stacks [2, 7] and [3, 7], three layers each
  m2->SetValue(7);
  {
    Random::SeedShared(1);
    std::vector<DepartedPair> removed;
    EXPECT_TRUE(board.LightningTriggerPairCard(*board.Card({0, 0, 0}), removed));
    EXPECT_EQ(removed.size(), 1u);
    int sevens = 0;
    for (const CardData* m : {m1, m2}) {
      sevens += static_cast<int>(std::count(m->MultiValueList().begin(), m->MultiValueList().end(), 7));
      EXPECT_EQ(m->ValueCount(), static_cast<int>(m->MultiValueList().size()) + 1);
    }
    EXPECT_EQ(sevens, 1);
  }
}

// With no two tiles of a face left, a bomb pairs a multilayer tile's face
// with the copy of it in its own stack.
TEST(LevelFaults, ABombPairsAMultilayerTileWithItsOwnStack) {
  GameLevel level = layouts::FromCards(EntryList{P(0, 0, 0), P(4, 0, 0)});
  level.multiLayerCardPosList = EntryList{P(4, 0, 0)};
  level.valueList = IntList{1, 7};
  LevelData board(Shared(level), 1);
  board.CreateNewLayout(nullptr);
  CardData* m = board.Card({4, 0, 0});
  m->SetValue(7);
  m->SetValue(5);  // its stack is 7, 7, 5
  m->ShowMultiValue();
  while (m->ValueCount() < 3) m->AddValueCount();  // three layers, 7 on top
  std::vector<DepartedPair> bombed = board.GetBombPairDataList(1);
  ASSERT_EQ(bombed.size(), 1u);
  EXPECT_EQ(bombed[0].first.Get()->Value(), 7);
  EXPECT_EQ(bombed[0].second.Get()->Value(), 7);
  EXPECT_TRUE(m->IsLive());
  EXPECT_EQ(m->Value(), 5);
  EXPECT_EQ(m->ValueCount(), 1);
}

// A lying elevator hears about every carried tile, not only its bottom one.
TEST(LevelFaults, LyingElevatorIsEmptyOnceAnyCarriedTilesAllLeave) {
  GameLevel level = layouts::FromCards(EntryList{P(0, 0, 0), P(0, 0, 1), P(4, 0, 0), P(6, 0, 0)});
  level.upDownCardPosList = EntryList{{0, 0, 0, 1, 0}};
  level.valueList = IntList{3, 3, 4, 4};
  LevelData board(Shared(level), 1);
  board.CreateNewLayout(nullptr);
  ElevatorData* lift = board.GetAllElevator().front();
  board.RemoveCardData(*board.Card({0, 0, 0}));  // a bomb takes the bottom tile first
  EXPECT_FALSE(lift->IsFind());
  board.RemoveCardData(*board.Card({0, 0, 1}));
  EXPECT_TRUE(lift->IsFind());
  board.MoveElevator();
  EXPECT_TRUE(board.GetAllElevator().empty());
}

}  // namespace
