// Re-deals from the states a player makes: pairs taken in an order of the
// player's own, boosters placed before the first tap, and boards that no
// order can clear any more. Every re-deal keeps each special tile and the
// moving goal's marks, and deals its faces in pairs along an order.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <unordered_set>

#include "board/model/deal_check.h"
#include "board/model/layouts.h"
#include "board/model/level_data.h"
#include "engine/core/random.h"

namespace {

constexpr int kAutoBombPairs = 5;
constexpr int kBombTilePairs = 3;
constexpr int kMaxRounds = 3000;

using layouts::P;

struct Counts {
  std::map<SpecialType, int> kinds;  // special tiles, moving-goal marks aside
  int marks = 0;                     // tiles the moving goal marks
  std::map<int, int> faces;          // face -> tiles (or stacked layers) showing it
};

Counts CountsOf(LevelData& board) {
  Counts out{deal_check::SpecialCounts(board)};
  for (Vector3Int p : board.RemainPosList()) {
    CardData& c = *board.Card(p);
    if (c.GetSpecialType() == SpecialType::MoveTarget) ++out.marks;
    if (c.GetSpecialType() == SpecialType::Multilayer)
      for (int v : c.ShownFaces()) ++out.faces[v];
    else if (SpecialTypeManager::IsValuePairCard(c.GetSpecialType()))
      ++out.faces[c.Value()];
  }
  return out;
}

// Checks a re-deal against the board before it, and that it dealt every
// tile along its order (rather than filling faces in afterwards).
void ExpectKeptThrough(LevelData& board, const Counts& before) {
  Counts after = CountsOf(board);
  for (const auto& [face, n] : before.faces) EXPECT_EQ(n % 2, 0) << "before: face " << face << " x" << n;
  EXPECT_EQ(after.kinds, before.kinds);
  EXPECT_EQ(after.marks, board.MoveTargetCount());
  EXPECT_EQ(after.marks, before.marks);
  for (const auto& [face, n] : after.faces) {
    EXPECT_NE(face, 0) << "a tile was left blank";
    EXPECT_EQ(n % 2, 0) << "face " << face << " shows " << n << " times";
  }
  std::unordered_set<Vector3Int, Vector3IntHash> named;
  for (const PosPair& e : board.LastDeal().order) named.insert(e.first), named.insert(e.second);
  for (Vector3Int p : board.RemainPosList())
    EXPECT_TRUE(named.contains(p)) << "the tile at (" << p.x << ", " << p.y << ", " << p.z
                                   << ") was dealt no turn";
}

// A player who sees only free tiles: shells and fish leave when free, props
// fire, and a pair is drawn from the free pairs at random.
bool TakeOne(LevelData& board, std::mt19937& rng) {
  const std::vector<Vector3Int> free = board.ShowPosList();
  for (Vector3Int p : free) {
    CardData& c = *board.Card(p);
    if (c.GetSpecialType() == SpecialType::AutoClearTarget) return board.RemoveCardData(c), true;
    // A prop fires (a bomb tile takes three pairs with it).
    if (SpecialType t = c.GetSpecialType(); SpecialTypeManager::IsSingleProp(t)) {
      board.RemoveCardData(c);
      if (t == SpecialType::Bomb) board.GetBombPairDataList(kBombTilePairs);
      return true;
    }
  }
  std::vector<std::pair<CardData*, CardData*>> options = deal_check::FreePairs(board);
  if (options.empty()) return false;
  auto [a, b] = options[std::uniform_int_distribution<size_t>(0, options.size() - 1)(rng)];
  board.PairCard(*a, *b, 1);
  deal_check::ShowFaces(board);
  return true;
}

// What the tile views and the controller do after every deal.
void AfterDeal(LevelData& board) {
  deal_check::ShowFaces(board);
  board.ShowMoveTarget();
}

// Plays on to the end with the free shuffle and the automatic bomb as the
// only help, checking every re-deal on the way.
bool PlayOut(LevelData& board, std::mt19937& rng) {
  for (int round = 0; round < kMaxRounds; ++round) {
    bool complete = false, failure = false, noTarget = false;
    board.CheckGameOver(complete, failure, noTarget);
    if (complete) return true;
    if (TakeOne(board, rng)) continue;
    if (board.CheckCanShuffle()) {
      Counts before = CountsOf(board);
      board.CreateNewLayout(false, true);
      ExpectKeptThrough(board, before);
      AfterDeal(board);
    } else if (noTarget) {
      return true;  // a moving goal with no pair left to mark counts as met
    } else if (board.GetBombPairDataList(kAutoBombPairs).empty()) {
      return false;
    }
  }
  return false;
}

GameLevel Fixture(auto&& change) {
  GameLevel level = layouts::FromCards(layouts::SmallPyramid());
  level.limitTime = 300;
  change(level);
  return level;
}

// Two amber tiles one on the other, two more apart; gold fish and a moving
// goal, and besides them multilayer tiles or props.
std::vector<std::pair<const char*, GameLevel>> StackedGoals() {
  auto stacked = [](auto&& more) {
    return Fixture([&](GameLevel& l) {
      l.targetCardPosList = EntryList{P(4, 3, 2), P(4, 2, 1), P(0, 0, 0), P(10, 6, 0)};
      l.GoldFishSize = 4;
      l.FlyCardSize = 4;
      more(l);
    });
  };
  return {
      {"gold fish and moving goal", stacked([](GameLevel&) {})},
      {"with multilayer tiles", stacked([](GameLevel& l) {
         l.multiLayerCardPosList = EntryList{P(2, 6, 0), P(8, 6, 0)};
       })},
      {"with props", stacked([](GameLevel& l) { l.HintSize = 2, l.BombSize = 2; })},
  };
}

TEST(Redeal, ADeadBoardKeepsItsGoldFishAndMovingGoalsAndCanStillBeWon) {
  for (const auto& [name, file] : StackedGoals())
    for (int seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(fmt::format("{} seed {}", name, seed));
      auto level = std::make_shared<const GameLevel>(file);
      Random::SeedShared(seed);
      std::mt19937 rng(seed);
      LevelData board(level, 1 + seed % 4);
      board.CreateNewLayout(nullptr);
      AfterDeal(board);
      // The player clears the way to the two amber tiles apart and pairs them
      // first: the two left lie one on the other.
      CardData& a = *board.Card({0, 0, 0});
      CardData& b = *board.Card({10, 6, 0});
      while (!(ListHolds(board.ShowPosList(), a.Pos()) && ListHolds(board.ShowPosList(), b.Pos()))) {
        std::vector<std::pair<CardData*, CardData*>> plain = deal_check::FreePairs(board);
        std::erase_if(plain, [](const auto& p) { return p.first->GetSpecialType() == SpecialType::Target; });
        if (plain.empty()) {
          Counts before = CountsOf(board);
          board.CreateNewLayout(false, true);
          ExpectKeptThrough(board, before);
          AfterDeal(board);
          continue;
        }
        auto [x, y] = plain[std::uniform_int_distribution<size_t>(0, plain.size() - 1)(rng)];
        board.PairCard(*x, *y, 1);
      }
      board.PairCard(a, b, 1);
      Counts before = CountsOf(board);
      ASSERT_GT(before.kinds[SpecialType::GoldFish] + before.marks, 0);
      board.CreateNewLayout(false, true);
      EXPECT_EQ(board.LastDeal().sort, "dead");
      ExpectKeptThrough(board, before);
      AfterDeal(board);
      EXPECT_TRUE(PlayOut(board, rng));
    }
}

struct PlayerCase {
  const char* name;
  GameLevel level;
  KindCounts boosters;
};

std::vector<PlayerCase> PlayerCases() {
  using SpecialType::Bomb, SpecialType::Hint, SpecialType::Lightning, SpecialType::Swap;
  return {
      {"gold fish and boosters",
       Fixture([](GameLevel& l) { l.GoldFishSize = 6; }),
       {{Hint, 2}, {Lightning, 2}}},
      {"moving goal", Fixture([](GameLevel& l) { l.FlyCardSize = 6; }), {{Bomb, 2}}},
      {"amber apart",
       Fixture([](GameLevel& l) {
         l.targetCardPosList = EntryList{P(0, 0, 0), P(10, 6, 0)};
       }),
       {{Swap, 2}}},
      {"multilayer",
       Fixture([](GameLevel& l) {
         l.multiLayerCardPosList = EntryList{P(0, 0, 0), P(6, 4, 1)};
       }),
       {}},
      {"pyramid with everything",
       [] {
         GameLevel l = layouts::FromCards(layouts::Pyramid144());
         l.GoldFishSize = 4, l.FlyCardSize = 4, l.HintSize = 2;
         l.targetCardPosList = EntryList{P(0, 0, 0), P(22, 10, 0), P(0, 10, 0), P(22, 0, 0)};
         return l;
       }(),
       {{Hint, 2}, {Lightning, 2}, {Swap, 2}}},
      {"shipped 858", deal_check::Shipped(858), {{Hint, 2}, {Lightning, 2}}},
  };
}

// Boosters go on first, the player takes pairs of its own choosing, and each
// free shuffle on the way keeps every special tile; the level is still won.
TEST(Redeal, ShufflesFromAPlayersOwnOrderKeepEverySpecialTile) {
  for (const PlayerCase& c : PlayerCases()) {
    auto level = std::make_shared<const GameLevel>(c.level);
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(fmt::format("{} seed {}", c.name, seed));
      Random::SeedShared(100 + seed);
      std::mt19937 rng(seed);
      LevelData board(level, 1 + seed % 4);
      board.CreateNewLayout(nullptr);
      board.ChangeLevelProp(c.boosters);
      AfterDeal(board);
      // Part-way through, a shuffle by the prop.
      std::uniform_int_distribution<int> steps(1, static_cast<int>(board.RemainPosList().size()) / 3);
      for (int i = steps(rng); i > 0 && TakeOne(board, rng); --i) {
      }
      if (board.GetRemainCount() > 0) {
        Counts before = CountsOf(board);
        board.CreateNewLayout(false, true);
        ExpectKeptThrough(board, before);
        AfterDeal(board);
      }
      EXPECT_TRUE(PlayOut(board, rng));
    }
  }
}

}  // namespace
