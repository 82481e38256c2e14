// The cost of building and dealing a 144-tile board (the work of one level
// load), of a shuffle on it, and of boards that have no order at all. Each
// deal is timed alone, so the counters give its median, p99 and worst case.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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
BENCHMARK(BM_DealShipped)->Arg(377)->Arg(1859)->Iterations(2000)->Unit(benchmark::kMicrosecond);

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
