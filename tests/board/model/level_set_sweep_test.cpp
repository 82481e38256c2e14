// The sweep of the shipped level set: every level, at every difficulty it can
// be dealt at, dealt again and again and some boards re-dealt from a
// mid-game state, each followed along its order by the independent player.
// Enough deals for a fault of one deal in 200 on any level and difficulty to
// show with 95 % odds; split in shards that run side by side.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/model/deal_check.h"
#include "engine/core/random.h"

namespace {

constexpr int kLastLevel = 2114;
// A win streak deals levels above this at its own count (2, 3, 4 and more;
// from 4 on the search plays alike), besides the level's own difficulty.
constexpr int kStreakFrom = 26;
constexpr int kMaxDifficulty = 4;
// (1 - 1/200)^600 is below 5 %.
constexpr int kDealsEach = 600;
constexpr int kShuffleEvery = 4;
constexpr int kShards = 48;

std::vector<int> Difficulties(const GameLevel& level) {
  std::vector<int> out{std::clamp(level.difficulty, 1, kMaxDifficulty)};
  if (level.id > kStreakFrom - 1)
    for (int d = 2; d <= kMaxDifficulty; ++d)
      if (d != out.front()) out.push_back(d);
  return out;
}

bool Sound(const std::string& sort) { return sort == "passed" || sort == "revive"; }

class LevelSetSweep : public ::testing::TestWithParam<int> {};

TEST_P(LevelSetSweep, EveryDealAndRedealClearsAlongItsOrder) {
  int shard = GetParam();
  for (int id = shard; id <= kLastLevel; id += kShards) {
    auto level = std::make_shared<const GameLevel>(deal_check::Shipped(id));
    if (level->valueList && !level->valueList->empty()) continue;  // fixed faces: nothing is dealt
    std::shared_ptr<fast_replay::Layout> layout;
    for (int difficulty : Difficulties(*level)) {
      int faults = 0;
      for (int deal = 0; deal < kDealsEach && faults < 3; ++deal) {
        uint64_t seed = (uint64_t(id) << 24) ^ (uint64_t(difficulty) << 20) ^ uint64_t(deal);
        Random::SeedShared(seed);
        LevelData board(level, difficulty);
        board.CreateNewLayout(nullptr);
        if (!layout) layout = deal_check::LayoutOf(board, *level);
        auto report = [&](const char* what, const std::string& why) {
          ADD_FAILURE() << "level " << id << " difficulty " << difficulty << " seed " << seed << ": " << what
                        << ": " << why;
          ++faults;
        };
        if (board.LastDeal().sort != "passed") report("deal", "by the fallback " + board.LastDeal().sort);
        if (auto fault = deal_check::Replay(board, *layout)) report("deal", *fault);
        // Every fourth deal is shuffled part-way through its own order.
        if (deal % kShuffleEvery) continue;
        deal_check::ShowFaces(board);
        std::vector<PosPair> order = board.LastDeal().order;
        deal_check::PlayAlong(board, order, Random::Shared().Range(0, static_cast<int>(order.size())));
        if (!board.CheckCanShuffle()) continue;
        std::map<SpecialType, int> kept = deal_check::SpecialCounts(board);
        board.CreateNewLayout(false, true);
        if (deal_check::SpecialCounts(board) != kept) report("shuffle", "a special tile was lost");
        // A shuffle may move props by the first fallback; that order is sound too.
        if (!Sound(board.LastDeal().sort)) report("shuffle", "by the fallback " + board.LastDeal().sort);
        if (auto fault = deal_check::Replay(board, *layout)) report("shuffle", *fault);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, LevelSetSweep, ::testing::Range(0, kShards));

}  // namespace
