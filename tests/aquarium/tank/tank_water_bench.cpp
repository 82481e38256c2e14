// Draw cost of home's water alone (the kept picture through the swell and the
// drifting light, no fish, no UI) offscreen at 540x960, with GL finished each
// frame: the still water, and the water while a touch's ripples run.
#include <benchmark/benchmark.h>

#include "aquarium/effects/camera_water_wave.h"
#include "aquarium/effects/camera_water_wave_process.h"
#include "aquarium/effects/effect_material.h"
#include "aquarium/effects/tessellated_water.h"
#include "aquarium/tank/main_bg.h"
#include "aquarium/tank/tank_view.h"
#include "engine/gfx/atlas.h"
#include "engine/host/app.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

void TankWater(benchmark::State& state) {
  static bool opened = host::App::Get().Open({.size = kScreen, .headless = true}) &&
                       gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases") > 0;
  if (!opened) {
    state.SkipWithError("no GL ES 3.0");
    return;
  }
  bool rippling = state.range(0) != 0;
  input::SetScreenSize(kScreen);
  Scene scene;
  Node& node = scene.Create("Tank");
  TankView& view = node.Add<TankView>();
  view.m_Bg = Ref<MainBg>(&node.Add<MainBg>());
  view.m_Wave = Ref<CameraWaterWave>(&node.Add<CameraWaterWave>());
  view.m_Ripples = Ref<CameraWaterWaveProcess>(&node.Add<CameraWaterWaveProcess>());
  EffectMaterial& water = node.Add<EffectMaterial>();
  water.vectors = {{"WaveSpeed", {0.6f, -0.45f, 0.f, 0.f}}, {"DispSpeed", {0.35f, 0.5f, 0.f, 0.f}}};
  water.floats = {{"_WaveScale", 1.f}};
  view.m_Water = Ref<TessellatedWater>(&node.Add<TessellatedWater>());
  scene.Step();
  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetFrameSource([&](gfx::FrameContext& f) { view.Draw(f); });
  r.Draw(kScreen);  // the kept picture and the pages, outside the timing
  r.Finish();
  int calls = 0;
  for (auto _ : state) {
    if (rippling) view.m_Ripples->QueuePoint({0.5f, 0.5f});
    scene.Step();
    calls = r.Draw(kScreen).drawCalls;
    r.Finish();
  }
  state.counters["drawCalls"] = calls;
  r.SetFrameSource({});
}
BENCHMARK(TankWater)
    ->ArgName("rippling")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->UseRealTime();

}  // namespace
