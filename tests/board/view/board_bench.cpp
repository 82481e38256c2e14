// The 144-tile board through its deal-in and a bomb, drawn with GL at
// 540x960: logic time per frame (all but GL), whole frames and draw calls.
// With LUMBREL_BOARD_SHOTS set to a folder, pictures of the run go there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "app/game_boot.h"
#include "board/model/layouts.h"
#include "board/view/card_controller.h"
#include "board/view/card_enter_anim.h"
#include "board/view/fake_board_host.h"
#include "board/view/hint_controller.h"
#include "engine/core/random.h"
#include "engine/gfx/renderer.h"
#include "engine/host/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"

namespace {

// Used for both the drawing surface and the pointer input, so the two agree on coordinates.
constexpr glm::ivec2 kScreen{540, 960};

struct Samples {
  std::vector<double> logic, frame;
  int drawCalls = 0;
  // Takes a copy, so sorting leaves the samples in frame order. The index rounds down and is
  // capped at the last sample: 180 samples give index 178, the second largest. No samples give 0,
  // as for frame times when drawing isn't available.
  static double P99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(v.size() * 0.99))];
  }
};

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Both times run from the same start, so a frame sample includes its logic time. Finish is called
// before the second reading so that its wait counts towards the frame.
void Frame(Scene& scene, Samples& s, bool draw) {
  auto start = std::chrono::steady_clock::now();
  scene.Step();
  s.logic.push_back(Ms(start));
  if (!draw) return;
  gfx::FrameStats stats = host::App::Get().DrawFrame();
  gfx::Renderer::Get().Finish();
  s.frame.push_back(Ms(start));
  s.drawCalls = std::max(s.drawCalls, stats.drawCalls);
}

void Shot(const char* dir, const std::string& name) {
  if (dir && host::App::Get().DrawingAvailable())
    host::App::Get().Shot(std::string(dir) + "/" + name + ".png");
}

// When drawing can't be opened the run still goes on, giving logic times while the frame times and
// draw calls stay at 0.
void BM_Board144DealAndBomb(benchmark::State& state) {
  const char* shots = std::getenv("LUMBREL_BOARD_SHOTS");
  bool draw = host::App::Get().Open({.size = kScreen, .headless = true, .atlasDir = AtlasDir()});
  Samples deal, bomb;
  for (auto _ : state) {
    Scene scene;
    input::SetScreenSize(kScreen);
    // A fixed seed keeps the random choices the same between runs, so their timings can be
    // compared.
    Random::SeedShared(5);
    Node& canvasNode = scene.Create("Canvas");
    canvasNode.Add<Canvas>();
    Node& back = canvasNode.AddChild("Backdrop");
    back.Stretch();
    back.Add<Image>("bg/night_deep").raycastTarget = false;
    Node& boardNode = canvasNode.AddChild("Board");
    CardController& board = boardNode.Add<CardController>();
    board.host = std::make_shared<FakeBoardHost>();
    board.EnterAnim = Ref<CardEnterAnim>(boardNode.Add<CardEnterAnim>());
    board.m_HintController = Ref<HintController>(boardNode.Add<HintController>());
    scene.Step();
    board.OnLoad(std::make_shared<const GameLevel>(layouts::FromCards(layouts::Pyramid144())));
    // Textures reach GL on their first draw, as they do at the game's boot.
    Samples warm;
    // These samples are thrown away, which keeps the cost of first draws out of the deal's p99.
    for (int i = 0; i < 3; ++i) Frame(scene, warm, draw);
    bool dealt = false;
    board.EnterAnim->Play([&] { dealt = true; });
    // Ends when the animation reports back, or after 480 frames so that a callback that never
    // comes can't hang the run.
    for (int i = 0; i < 60 * 8 && !dealt; ++i) {
      Frame(scene, deal, draw);
      // Called after Frame has stored its samples, so writing a picture adds nothing to the
      // measured times.
      if (i % 20 == 0) Shot(shots, "deal_" + std::to_string(i));
    }
    board.GameStart(false);
    // Follows GameStart and the end of the deal-in, so the bomb samples hold no frame from the
    // deal loop.
    board.UseBombProp(5);
    for (int i = 0; i < 60 * 3; ++i) {
      Frame(scene, bomb, draw);
      if (i % 10 == 0) Shot(shots, "bomb_" + std::to_string(i));
    }
    scene.Shutdown();
  }
  state.counters["deal_logic_p99_ms"] = Samples::P99(deal.logic);
  state.counters["bomb_logic_p99_ms"] = Samples::P99(bomb.logic);
  state.counters["deal_frame_p99_ms"] = Samples::P99(deal.frame);
  state.counters["bomb_frame_p99_ms"] = Samples::P99(bomb.frame);
  // Takes the upper middle of the sorted copy, index 2 of four samples, with no averaging of the
  // two middle ones.
  state.counters["deal_frame_p50_ms"] = deal.frame.empty() ? 0 : [&] {
    auto v = deal.frame;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }();
  state.counters["draw_calls"] = std::max(deal.drawCalls, bomb.drawCalls);
}
// One iteration, so the percentiles describe the frames of a single run; deal and bomb would
// otherwise gather samples across runs.
BENCHMARK(BM_Board144DealAndBomb)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
