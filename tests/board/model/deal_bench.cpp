// The cost of building and dealing a 144-tile board (the work of one level
// load), of a shuffle on it, and of boards that have no order at all. Each
// deal is timed alone, so the counters give its median, p99 and worst case.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "board/model/deal_check.h"
#include "board/model/layouts.h"
#include "board/model/level_data.h"
#include "engine/core/random.h"

namespace {

template <class F>
void TimeEach(benchmark::State& state, F&& deal) {
  std::vector<double> micros;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    deal();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) {
    return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))];
  };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

void BM_Deal144(benchmark::State& state) {
  auto level = std::make_shared<const GameLevel>(layouts::FromCards(layouts::Pyramid144()));
  Random::SeedShared(7);
  TimeEach(state, [&] {
    LevelData board(level, static_cast<int>(state.range(0)));
    board.CreateNewLayout(nullptr);
    benchmark::DoNotOptimize(board.RemainPosList().data());
  });
}
BENCHMARK(BM_Deal144)->DenseRange(1, 4)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_Shuffle144(benchmark::State& state) {
  auto level = std::make_shared<const GameLevel>(layouts::FromCards(layouts::Pyramid144()));
  Random::SeedShared(9);
  LevelData board(level, 2);
  board.CreateNewLayout(nullptr);
  TimeEach(state, [&] { board.CreateNewLayout(false, true); });
}
BENCHMARK(BM_Shuffle144)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Shipped levels whose goal tiles stand on each other, at difficulty 3: a
// deal, and a shuffle after a third of the order.
void BM_DealShipped(benchmark::State& state) {
  auto level = std::make_shared<const GameLevel>(deal_check::Shipped(static_cast<int>(state.range(0))));
  Random::SeedShared(13);
  TimeEach(state, [&] {
    LevelData board(level, 3);
    board.CreateNewLayout(nullptr);
    benchmark::DoNotOptimize(board.RemainPosList().data());
  });
}
BENCHMARK(BM_DealShipped)
    ->Arg(377)
    ->Arg(1859)
    ->Arg(734)
    ->Arg(1159)
    ->Arg(471)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

void BM_ShuffleShipped(benchmark::State& state) {
  auto level = std::make_shared<const GameLevel>(deal_check::Shipped(static_cast<int>(state.range(0))));
  Random::SeedShared(17);
  std::vector<std::unique_ptr<LevelData>> boards;
  for (int i = 0; i < 2000; ++i) {
    auto board = std::make_unique<LevelData>(level, 3);
    board->CreateNewLayout(nullptr);
    deal_check::ShowFaces(*board);
    deal_check::PlayAlong(*board, board->LastDeal().order, board->LastDeal().order.size() / 3);
    boards.push_back(std::move(board));
  }
  size_t next = 0;
  TimeEach(state, [&] { boards[next++ % boards.size()]->CreateNewLayout(false, true); });
}
BENCHMARK(BM_ShuffleShipped)->Arg(377)->Arg(1859)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Re-deals of boards a player made: boosters placed at the start, then
// free pairs of the player's own choosing (not the order's) taken up to a
// random point, down to boards that no order can clear any more.
void BM_RedealAfterPlay(benchmark::State& state) {
  auto level = std::make_shared<const GameLevel>(deal_check::Shipped(static_cast<int>(state.range(0))));
  Random::SeedShared(19);
  std::mt19937 rng(19);
  std::vector<std::unique_ptr<LevelData>> boards;
  for (int i = 0; i < 2000; ++i) {
    auto board = std::make_unique<LevelData>(level, 1 + i % 4);
    board->CreateNewLayout(nullptr);
    board->ChangeLevelProp({{SpecialType::Hint, 2}, {SpecialType::Lightning, 2}});
    deal_check::ShowFaces(*board);
    board->ShowMoveTarget();
    int steps = std::uniform_int_distribution<int>(0, board->GetRemainCount())(rng);
    for (int s = 0; s < steps; ++s) {
      std::vector<std::pair<CardData*, CardData*>> options = deal_check::FreePairs(*board);
      if (options.empty()) break;
      auto [x, y] = options[std::uniform_int_distribution<size_t>(0, options.size() - 1)(rng)];
      board->PairCard(*x, *y, 1);
      deal_check::ShowFaces(*board);
    }
    if (board->GetRemainCount() > 0) boards.push_back(std::move(board));
  }
  size_t next = 0;
  int dead = 0;
  TimeEach(state, [&] {
    LevelData& board = *boards[next++ % boards.size()];
    board.CreateNewLayout(false, true);
    dead += board.LastDeal().sort == "dead";
  });
  state.counters["dead"] = dead;
}
BENCHMARK(BM_RedealAfterPlay)
    ->Arg(377)
    ->Arg(734)
    ->Arg(858)
    ->Arg(1159)
    ->Arg(471)
    ->Arg(1967)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// A dead board: of four amber tiles on the 144-tile pyramid, the two apart
// were paired first, and the two left lie one on the other.
void BM_DeadRedeal144(benchmark::State& state) {
  GameLevel file = layouts::FromCards(layouts::Pyramid144());
  file.targetCardPosList =
      EntryList{layouts::P(0, 0, 0), layouts::P(22, 10, 0), layouts::P(8, 4, 3), layouts::P(8, 3, 2)};
  file.GoldFishSize = 4;
  file.FlyCardSize = 4;
  auto level = std::make_shared<const GameLevel>(file);
  Random::SeedShared(29);
  std::vector<std::unique_ptr<LevelData>> boards;
  for (int i = 0; i < 200; ++i) {
    auto board = std::make_unique<LevelData>(level, 1 + i % 4);
    board->CreateNewLayout(nullptr);
    board->ShowMoveTarget();
    board->PairCard(*board->Card({0, 0, 0}), *board->Card({22, 10, 0}), 1);
    boards.push_back(std::move(board));
  }
  size_t next = 0;
  TimeEach(state, [&] { boards[next++ % boards.size()]->CreateNewLayout(false, true); });
}
BENCHMARK(BM_DeadRedeal144)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Every re-deal of whole games over a sample of the shipped levels (every
// fifteenth), played by a player of free pairs with the free shuffle and the
// automatic bomb as its only help: the re-deals a player meets, dead boards
// among them.
void BM_RedealsInPlay(benchmark::State& state) {
  std::vector<double> micros;
  int dead = 0;
  for (auto _ : state) {
    for (int id = 0; id <= 2114; id += 15) {
      const GameLevel file = deal_check::Shipped(id);
      if (file.valueList && !file.valueList->empty()) continue;
      auto level = std::make_shared<const GameLevel>(file);
      Random::SeedShared(23 + id);
      std::mt19937 rng(23 + id);
      LevelData board(level, file.difficulty);
      board.CreateNewLayout(nullptr);
      board.ChangeLevelProp({{SpecialType::Hint, 2}, {SpecialType::Lightning, 2}});
      deal_check::ShowFaces(board);
      board.ShowMoveTarget();
      int inARow = 0;  // free shuffles since the last move
      for (int round = 0; round < 2000 && board.GetRemainCount() > 0; ++round) {
        CardData* loner = nullptr;
        for (Vector3Int p : board.ShowPosList()) {
          SpecialType t = board.Card(p)->GetSpecialType();
          if (t == SpecialType::AutoClearTarget || SpecialTypeManager::IsSingleProp(t)) loner = board.Card(p);
        }
        std::vector<std::pair<CardData*, CardData*>> options = deal_check::FreePairs(board);
        if (loner) {
          board.RemoveCardData(*loner);
          inARow = 0;
        } else if (!options.empty()) {
          auto [x, y] = options[std::uniform_int_distribution<size_t>(0, options.size() - 1)(rng)];
          board.PairCard(*x, *y, 1);
          inARow = 0;
        } else if (board.CheckCanShuffle() && inARow++ < 3) {
          auto start = std::chrono::steady_clock::now();
          board.CreateNewLayout(false, true);
          micros.push_back(
              std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
          dead += board.LastDeal().sort == "dead";
        } else if (board.GetBombPairDataList(5).empty()) {
          break;
        }
        deal_check::ShowFaces(board);
      }
    }
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) {
    return micros.empty() ? 0.0 : micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))];
  };
  state.counters["redeals"] = static_cast<double>(micros.size());
  state.counters["dead"] = dead;
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
}
BENCHMARK(BM_RedealsInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

// Boards with no order: two towers of four on a slab of two, and a slab
// whose plain tiles can't pair up.
void BM_DealImpossible(benchmark::State& state) {
  EntryList cards = layouts::Slab(12, 6);
  for (int z = 1; z <= 8; ++z) cards.push_back(layouts::P(0, 0, z));
  cards.push_back(layouts::P(22, 10, 1));
  auto level = std::make_shared<const GameLevel>(layouts::FromCards(cards));
  Random::SeedShared(11);
  TimeEach(state, [&] {
    LevelData board(level, static_cast<int>(state.range(0)));
    board.CreateNewLayout(nullptr);
  });
}
BENCHMARK(BM_DealImpossible)->DenseRange(1, 4, 3)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
