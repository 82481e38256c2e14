// A frame of UI outside GL: 2,000 nodes, 500 of them tweening, stepped and
// collected into the draw list; and the allocations of an idle frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/anim/tween.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"

namespace {
// Counts calls to the replaced operator new across the whole program, not only those of the UI.
// Relaxed ordering is enough because only the total is read and no other data depends on it.
std::atomic<int64_t> g_Allocations{0};
}  // namespace

// malloc may return null for a zero size, while operator new must return a usable pointer or
// throw, so a request for 0 bytes becomes one for 1.
void* operator new(size_t size) {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr int kNodes = 2000;
constexpr int kTweens = 500;
// The panel itself counts as one of the 20, so each panel holds 19 items, and 2000 nodes make 100
// panels. The canvas root is not counted.
constexpr int kPerPanel = 20;

// Panels of boxes with a label each, like a long dialog.
void BuildUi(Scene& scene) {
  Node& root = scene.Create("Canvas");
  root.Add<Canvas>();
  int made = 0;
  while (made < kNodes) {
    Node& panel = root.AddChild("Panel");
    panel.SetSize({1000, 90});
    // Integer division gives the panel's index: node 40 starts panel 2, at y = 900 - 2 * 20 = 860.
    panel.SetAnchoredPosition({0, 900.f - static_cast<float>(made / kPerPanel) * 20.f});
    panel.Add<Image>();
    ++made;
    for (int i = 1; i < kPerPanel && made < kNodes; ++i, ++made) {
      Node& item = panel.AddChild("Item");
      item.SetSize({40, 40});
      item.SetAnchoredPosition({-480.f + 50.f * static_cast<float>(i), 0.f});
      if (i == 1)
        item.Add<Text>("Label 123", 30.f);
      else
        item.Add<Image>();
    }
  }
}

void StartTweens(Scene& scene) {
  int started = 0;
  scene.Root().Walk([&](Node& n) {
    // Returning here only skips the node; the walk itself still runs to its end.
    if (started >= kTweens || n.Name() != "Item") return;
    tween::Scale(n, 1.2f, 1.f).Loops(-1, tween::LoopType::Yoyo);
    ++started;
  });
}

void BM_UiFrame500Tweens(benchmark::State& state) {
  Scene scene;
  input::SetScreenSize({1080, 1920});
  BuildUi(scene);
  StartTweens(scene);
  gfx::DrawList list;
  // Ten untimed frames let buffers grow to their working size before the measuring starts.
  for (int i = 0; i < 10; ++i) scene.Step(), list.Clear(), ui::BuildDrawList(list);
  for (auto _ : state) {
    scene.Step();
    list.Clear();
    ui::BuildDrawList(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  state.counters["tweens"] = tween::LiveCount();
  // A quad is two triangles, hence six indices.
  state.counters["quads"] = static_cast<double>(list.Indices().size() / 6);
}
BENCHMARK(BM_UiFrame500Tweens)->Unit(benchmark::kMillisecond);

void BM_IdleFrameAllocations(benchmark::State& state) {
  Scene scene;
  input::SetScreenSize({1080, 1920});
  BuildUi(scene);
  // A tween that has come and gone leaves the runner hooked to the frame.
  tween::Scale(scene.Root(), 1.f, 0.05f);
  gfx::DrawList list;
  for (int i = 0; i < 10; ++i) scene.Step(), list.Clear(), ui::BuildDrawList(list);
  // Read after the warm-up, so that building the scene and the first growth of the buffers stay
  // out of the count.
  int64_t frames = 0, before = g_Allocations.load();
  for (auto _ : state) {
    scene.Step();
    list.Clear();
    ui::BuildDrawList(list);
    ++frames;
  }
  // The lower bound of 1 keeps the division valid if no frame ran.
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_Allocations.load() - before) / static_cast<double>(std::max<int64_t>(1, frames));
}
BENCHMARK(BM_IdleFrameAllocations)->Unit(benchmark::kMillisecond);

}  // namespace
