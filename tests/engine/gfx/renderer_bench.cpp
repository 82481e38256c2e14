// Draw cost of a board-like frame offscreen at 540x960 (one window per process): a backdrop and 432
// tile-sized quads from baked atlases (plain colour where the art isn't baked), with GL finished each frame.
// Also writes the frame to baked_frame.png.
#include <benchmark/benchmark.h>

#include "engine/gfx/atlas.h"
#include "engine/gfx/renderer.h"
#include "engine/host/app.h"

namespace {

constexpr int kTiles = 432;

void Sprite(gfx::DrawList& list, const gfx::Sprite* s, glm::vec2 center, glm::vec2 size) {
  glm::vec2 lo = center - size * 0.5f, hi = center + size * 0.5f;
  glm::vec2 uvLo = s ? s->uvMin : glm::vec2(0.f), uvHi = s ? s->uvMax : glm::vec2(1.f);
  glm::vec4 c(1.f);
  gfx::Vertex q[4] = {
      {lo, uvLo, c}, {{hi.x, lo.y}, {uvHi.x, uvLo.y}, c}, {hi, uvHi, c}, {{lo.x, hi.y}, {uvLo.x, uvHi.y}, c}};
  list.Quad(q, s ? s->texture : 0, {});
}

void BoardFrame(benchmark::State& state) {
  glm::ivec2 size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  host::App& app = host::App::Get();
  static bool opened =
      app.Open({.size = size, .headless = true, .atlasDir = LUMBREL_BUILD_ASSETS "/Atlases"});
  if (!opened) {
    state.SkipWithError("no GL ES 3.0");
    return;
  }
  const gfx::Sprite* backdrop =
      gfx::HasSprite("bg/coral_garden") ? gfx::FindSprite("bg/coral_garden") : nullptr;
  const gfx::Sprite* tile =
      gfx::HasSprite("tiles/base_normal") ? gfx::FindSprite("tiles/base_normal") : nullptr;
  const gfx::Sprite* face = gfx::HasSprite("tiles/face_1") ? gfx::FindSprite("tiles/face_1") : nullptr;
  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetFrameSource([&](gfx::FrameContext& f) {
    gfx::DrawList& ui = f.Canvas();
    Sprite(ui, backdrop, {0, 0}, f.CanvasSize());
    for (int i = 0; i < kTiles; ++i) {
      glm::vec2 at{-450.f + static_cast<float>(i % 12) * 80.f + static_cast<float>(i / 144) * 8.f,
                   -500.f + static_cast<float>((i / 12) % 12) * 100.f + static_cast<float>(i / 144) * 8.f};
      Sprite(ui, tile, at, {88, 110});
      Sprite(ui, face, at + glm::vec2(0, 6), {70, 80});
    }
  });
  r.Draw(size);  // uploads the pages once, outside the timing
  r.Finish();
  int calls = 0;
  for (auto _ : state) {
    calls = r.Draw(size).drawCalls;
    r.Finish();
  }
  state.counters["drawCalls"] = calls;
  r.Capture("baked_frame.png");
  r.SetFrameSource({});
}
BENCHMARK(BoardFrame)->Args({540, 960})->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
