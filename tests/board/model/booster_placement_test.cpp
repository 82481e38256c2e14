// Boosters placed at the start of play, on boards dealt with the game's own
// code: they never take the last move, and no drop is left on a tile that
// can't pay it.
#include <gtest/gtest.h>

#include "board/model/deal_check.h"
#include "board/model/layouts.h"
#include "board/model/level_data.h"
#include "engine/core/random.h"

namespace {

using deal_check::CountKind;
using layouts::P;
using layouts::Shared;

// Two towers of two: only the two tops are free, and the deal pairs them.
// Lightning on both would leave two lightning tiles alone, which is no move.
TEST(BoosterPlacement, BoostersKeepOffTheLastFreePair) {
  GameLevel towers = layouts::FromCards({P(0, 0, 0), P(0, 0, 1), P(4, 0, 0), P(4, 0, 1)});
  const std::vector<KindCounts> picks{
      {{SpecialType::Lightning, 2}},
      {{SpecialType::Swap, 2}},
      {{SpecialType::Lightning, 1}, {SpecialType::Swap, 1}},
  };
  for (const KindCounts& boosters : picks)
    for (int seed = 0; seed < 12; ++seed) {
      Random::SeedShared(seed);
      LevelData board(Shared(towers), 1 + seed % 4);
      board.CreateNewLayout(nullptr);
      ASSERT_TRUE(board.CheckCanMove());
      std::vector<Vector3Int> placed = board.ChangeLevelProp(boosters);
      EXPECT_EQ(placed.size(), 2u) << "seed " << seed;
      EXPECT_TRUE(board.CheckCanMove()) << "seed " << seed;
      for (Vector3Int p : placed) EXPECT_EQ(p.z, 0) << "seed " << seed;
    }
  // A bomb is a move by itself, so it may take the tops.
  Random::SeedShared(3);
  LevelData board(Shared(towers), 2);
  board.CreateNewLayout(nullptr);
  board.ChangeLevelProp({{SpecialType::Bomb, 4}});
  EXPECT_EQ(CountKind(board, SpecialType::Bomb), 4);
}

// Level ids from 12 on carry drops while the season runs. A prop tile is
// never matched away, so its drop goes to a plain tile without one, or is
// taken off where every plain tile has one.
TEST(BoosterPlacement, DropsLeaveTheTilesThatBecomeProps) {
  struct Case {
    EntryList cards;
    KindCounts boosters;
    size_t drops;  // drops on the board once the boosters are placed
  };
  const std::vector<Case> cases{
      {layouts::Slab(4, 2), {{SpecialType::Bomb, 2}}, 6},
      {layouts::Slab(4, 2), {{SpecialType::AddTime, 2}}, 6},
      {layouts::Slab(4, 2), {}, 8},
      // Twelve drops on sixteen tiles, four of them turned prop: the twelve
      // plain tiles left carry every drop.
      {layouts::Slab(8, 2), {{SpecialType::Bomb, 2}, {SpecialType::AddTime, 2}}, 12},
  };
  for (const Case& c : cases)
    for (int seed = 0; seed < 8; ++seed) {
      GameLevel level = layouts::FromCards(c.cards);
      level.id = 40;
      Random::SeedShared(seed);
      LevelData board(Shared(level), 2);
      board.CreateNewLayout(nullptr);
      board.ChangeLevelProp(c.boosters);
      std::vector<CardData*> took = board.KeepDropsOffProps();
      size_t drops = 0;
      for (Vector3Int p : board.RemainPosList()) {
        const CardData& tile = *board.Card(p);
        if (!tile.HasWaterDrop()) continue;
        ++drops;
        EXPECT_EQ(tile.GetSpecialType(), SpecialType::None) << "seed " << seed;
      }
      EXPECT_EQ(drops, c.drops) << "seed " << seed;
      EXPECT_EQ(board.MWaterDropList().size(), c.drops) << "seed " << seed;
      for (const CardData* tile : took) EXPECT_TRUE(tile->HasWaterDrop());
    }
}

}  // namespace
