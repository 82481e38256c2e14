/*
 * Runs a level on the board model and reports how it went. One route follows the removal order
 * that the deal left behind and stops at the first step that breaks a rule. The other plays blind:
 * each round takes a goal tile or prop that can go, else a random matching pair, else a rescue.
 * Both seed the shared random source before the board deals, so a level and a seed fix the result.
 * The series and median functions at the end turn such plays into a hardness figure.
 */
#include "tools/levelset/level_play.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "board/model/level_data.h"
#include "engine/core/random.h"
#include "tools/levelset/seeded_random.h"

namespace levelset {
namespace {

constexpr int kAutoBombPairs = 5;
constexpr int kBombTilePairs = 3;
// Reaching either cap ends the play as not won, so a board that never finishes can't hang the
// caller.
constexpr int kMaxRounds = 2000;
constexpr int kMaxRescues = 40;

bool IsFree(const LevelData& board, Vector3Int p) { return ListHolds(board.ShowPosList(), p); }

// What the tile view does when it first draws a multilayer tile after a deal:
// the first stacked face comes up.
void ShowMultilayerFaces(LevelData& board) {
  for (Vector3Int p : board.RemainPosList()) {
    CardData& c = *board.Card(p);
    // The test for 0 skips a tile that already shows a face; this runs again after each shuffle.
    if (c.GetSpecialType() == SpecialType::Multilayer && c.Value() == 0) c.ShowMultiValue();
  }
}

// Goal tiles that leave by themselves once free, and the props a tap fires.
bool TakeLoners(LevelData& board) {
  // One call makes one move and returns, since a removal can change which tiles are free; the next
  // round asks the board afresh.
  std::vector<Vector3Int> free = board.ShowPosList();
  Vector3Int pond = NullV3Int;
  int fish = 0;
  for (Vector3Int p : board.RemainPosList()) {
    SpecialType t = board.Card(p)->GetSpecialType();
    if (t == SpecialType::Fishpond) pond = p;
    if (t == SpecialType::InPondFish) ++fish;
  }
  bool pondOpen = pond != NullV3Int && ListHolds(board.TopPosList(), pond);
  for (Vector3Int p : free) {
    CardData& c = *board.Card(p);
    SpecialType t = c.GetSpecialType();
    if (t == SpecialType::AutoClearTarget) return board.RemoveCardData(c), true;
    if (t == SpecialType::InPondFish && pondOpen) {
      board.RemoveCardData(c);
      // The count was taken before this fish left, so 1 means the last one. With three fish the
      // calls see 3, 2, then 1, and only the third takes the pond. pondOpen also guarantees that
      // pond holds a real position here.
      if (fish == 1) board.RemoveCardData(*board.Card(pond));
      return true;
    }
    if (SpecialTypeManager::IsSingleClickProp(t)) {
      board.RemoveCardData(c);
      if (t == SpecialType::Bomb) board.GetBombPairDataList(kBombTilePairs);
      return true;
    }
  }
  return false;
}

bool TakeRandomPair(LevelData& board, SeededRandom& random, int& pairs) {
  std::vector<std::pair<CardData*, CardData*>> options;
  const std::vector<Vector3Int>& free = board.ShowPosList();
  // Starting j at i + 1 tries each couple once: four free tiles give six candidates.
  for (size_t i = 0; i < free.size(); ++i)
    for (size_t j = i + 1; j < free.size(); ++j) {
      CardData* a = board.Card(free[i]);
      CardData* b = board.Card(free[j]);
      if (CardData::CheckCanPair(a, b)) options.push_back({a, b});
    }
  if (options.empty()) return false;
  auto [a, b] = options[random.Below(static_cast<int>(options.size()))];
  board.PairCard(*a, *b, pairs++);
  board.MoveElevator();
  return true;
}

}  // namespace

DealCheck DealAndReplay(const LevelRecord& level, int difficulty, uint64_t seed) {
  Random::SeedShared(seed);
  LevelData board(std::make_shared<const GameLevel>(level), difficulty);
  board.CreateNewLayout(nullptr);
  ShowMultilayerFaces(board);
  DealCheck out{board.LastDeal().sort, false};
  // Tiles whose faces the file fixes count as gone first.
  for (const auto& entry : board.GetHasValueDic()) board.RemoveCardData(*board.Card(entry.key));
  for (const PosPair& step : board.LastDeal().order) {
    CardData* a = board.Card(step.first);
    CardData* b = step.second == NullV3Int ? nullptr : board.Card(step.second);
    // The last fish leaves together with the pond; every other pair must match.
    bool fishHome = a && a->GetSpecialType() == SpecialType::InPondFish;
    // Both tiles are tested before either is removed, so a tile that only its partner's removal
    // would free fails the step.
    if (!a || !IsFree(board, step.first) ||
        (b && (!IsFree(board, step.second) || (!fishHome && !CardData::CheckCanPair(a, b)))))
      return out;
    board.RemoveCardData(*a);
    if (b) board.RemoveCardData(*b);
  }
  out.replayed = board.RemainPosList().empty();
  return out;
}

PlayOutcome PlayToEnd(const LevelRecord& level, uint64_t seed) {
  Random::SeedShared(seed);
  // The player's picks come from their own source, so they draw nothing from the shared one that
  // the deal uses.
  SeededRandom random(seed);
  LevelData board(std::make_shared<const GameLevel>(level), level.difficulty);
  board.CreateNewLayout(nullptr);
  ShowMultilayerFaces(board);
  board.ShowMoveTarget();
  PlayOutcome out;
  for (int round = 0; round < kMaxRounds; ++round) {
    bool complete = false, failure = false, noTarget = false;
    board.CheckGameOver(complete, failure, noTarget);
    if (complete) return out.won = true, out;
    // The short circuit allows one action a round, and game over is checked again before the next.
    if (TakeLoners(board) || TakeRandomPair(board, random, out.pairs)) continue;
    if (noTarget || out.shuffles + out.bombs >= kMaxRescues) return out;
    if (board.CheckCanShuffle()) {
      board.CreateNewLayout(false, true);
      ShowMultilayerFaces(board);
      ++out.shuffles;
    } else {
      // A bomb that finds no pairs would leave the board stuck, so the play ends. Bombed pairs are
      // not added to out.pairs.
      if (board.GetBombPairDataList(kAutoBombPairs).empty()) return out;
      ++out.bombs;
    }
  }
  return out;
}

PlaySeries PlaySeveral(const LevelRecord& level, int seeds) {
  double rescues = 0, pairs = 0;
  PlaySeries out;
  for (int seed = 1; seed <= seeds; ++seed) {
    PlayOutcome o = PlayToEnd(level, seed * kPlayerSeedStep + level.id);
    rescues += o.shuffles + o.bombs;
    pairs += o.pairs;
    out.wins += o.won;
  }
  // The rate pools all plays instead of averaging their rates: 3 rescues in 60 pairs and 1 in 40
  // give 4.0, not 3.75.
  out.rescueRate = pairs > 0 ? 100.0 * rescues / pairs : 0.0;
  return out;
}

// Taken by value because sorting must not disturb the caller's list, which the builder keeps
// oldest first. Rates 4, 1, 3, 2 give 2.5.
double MedianRescueRate(std::vector<double> rates) {
  if (rates.empty()) return 0.0;
  std::sort(rates.begin(), rates.end());
  size_t n = rates.size();
  return n % 2 ? rates[n / 2] : (rates[n / 2 - 1] + rates[n / 2]) / 2.0;
}

}  // namespace levelset
