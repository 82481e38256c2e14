// The tank's picture on real (software) GL: the background is drawn once and
// kept, redrawn when its tint changes, and a frame built while drawing is off
// doesn't count as drawn; the water bends the camera's whole picture, fish
// included; still water is one grid pass that looks like the water worked
// out pixel by pixel.
#include <gtest/gtest.h>

#include "aquarium/effects/camera_water_wave.h"
#include "aquarium/effects/camera_water_wave_process.h"
#include "aquarium/effects/effect_material.h"
#include "aquarium/effects/tessellated_water.h"
#include "aquarium/effects/water_shaders.h"
#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/main_bg.h"
#include "aquarium/tank/tank_camera.h"
#include "aquarium/tank/tank_view.h"
#include "engine/core/clock.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/texture_store.h"
#include "engine/host/app.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_frame.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

class TankPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    opened = host::App::Get().Open({.size = kScreen, .headless = true}) &&
             gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases") > 0;
  }
  void SetUp() override {
    if (!opened) GTEST_SKIP() << "no GL ES 3.0 here";
    Node& node = scene.Create("Tank");
    view = &node.Add<TankView>();
    bg = &node.Add<MainBg>();
    view->m_Bg = Ref<MainBg>(bg);
    view->m_Wave = Ref<CameraWaterWave>(&node.Add<CameraWaterWave>());
    gfx::Renderer::Get().SetFrameSource([this](gfx::FrameContext& f) {
      view->Draw(f);
      canvasPasses = 0;
      for (const gfx::FrameContext::Pass& p : f.Passes())
        canvasPasses += p.kind == gfx::FrameContext::Kind::Canvas;
    });
  }
  void TearDown() override {
    if (!opened) return;
    // Hand the frame back to the UI, as it installs itself once per process.
    gfx::Renderer::Get().SetFrameSource([](gfx::FrameContext& f) {
      ui::WorldPasses()(f);
      ui::BuildDrawList(f.Canvas());
    });
  }
  // The middle of the screen, 0..1 a channel.
  glm::vec3 Middle() {
    glm::ivec2 size;
    std::vector<uint8_t> rgba = gfx::Renderer::Get().ReadPixels(size);
    const uint8_t* c = &rgba[(static_cast<size_t>(size.y / 2) * size.x + size.x / 2) * 4];
    return glm::vec3(c[0], c[1], c[2]) / 255.f;
  }
  // The summed colour change between two read-backs round the middle.
  static double ChangeNearMiddle(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                 glm::ivec2 size) {
    double sum = 0;
    for (int y = size.y / 2 - 60; y < size.y / 2 + 60; ++y)
      for (int x = size.x / 2 - 60; x < size.x / 2 + 60; ++x)
        for (int c = 0; c < 3; ++c) {
          size_t i = (static_cast<size_t>(y) * size.x + x) * 4 + c;
          sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        }
    return sum;
  }
  // What a finger held at the middle of the water for 20 frames shows: the
  // picture three frames in, as the touch began, and the picture at the end.
  struct Held {
    std::vector<uint8_t> started, rippled;
  };
  static Held HoldFingerAtMiddle(CameraWaterWaveProcess& ripples, glm::ivec2& size) {
    gfx::Renderer& r = gfx::Renderer::Get();
    Held held;
    for (int frame = 0; frame < 20; ++frame) {
      ripples.QueuePoint({0.5f, 0.5f});
      ripples.Advance();
      r.Draw(kScreen);
      if (frame == 2) held.started = r.ReadPixels(size);
    }
    held.rippled = r.ReadPixels(size);
    return held;
  }
  static inline bool opened = false;
  Scene scene;
  TankView* view = nullptr;
  MainBg* bg = nullptr;
  int canvasPasses = 0;
};

TEST_F(TankPicture, TheBackgroundIsDrawnOnceAndKeptTillItsTintChanges) {
  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetDrawing(false);
  r.Draw(kScreen);
  r.SetDrawing(true);
  EXPECT_EQ(canvasPasses, 1) << "the picture is drawn into its target";
  r.Draw(kScreen);
  EXPECT_EQ(canvasPasses, 1) << "the frame that never reached GL doesn't count";
  glm::vec3 water = Middle();
  EXPECT_GT(water.b, 0.3f) << "the lagoon shows, not an empty target";
  EXPECT_GT(water.b, water.r);
  r.Draw(kScreen);
  EXPECT_EQ(canvasPasses, 0) << "the kept picture goes straight through the water";
  EXPECT_NEAR(Middle().b, water.b, 0.05f);
  bg->SetColor({0.5f, 0.5f, 0.5f, 1.f});
  r.Draw(kScreen);
  EXPECT_EQ(canvasPasses, 1);
  EXPECT_LT(Middle().b, water.b * 0.7f) << "the tint reaches the screen";
}

// A finger held on the water rings it: the simulation, two float channels
// the size of the screen, is stepped on the GPU and bends the picture round
// the touch.
TEST_F(TankPicture, AFingerHeldOnTheWaterBendsThePictureRoundIt) {
  input::SetScreenSize(kScreen);
  CameraWaterWaveProcess& ripples = view->GetNode().Add<CameraWaterWaveProcess>();
  view->m_Ripples = Ref<CameraWaterWaveProcess>(&ripples);
  scene.Step();
  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetDrawing(true);
  r.Draw(kScreen);
  glm::ivec2 size;
  std::vector<uint8_t> still = r.ReadPixels(size);
  std::vector<uint8_t> rippled = HoldFingerAtMiddle(ripples, size).rippled;
  EXPECT_GT(ChangeNearMiddle(still, rippled, size), 120.0 * 120.0 * 3 * 0.5) << "the touch shows";
  const gfx::TextureImage* sim = gfx::TextureStore::Get().Find(r.TargetTexture(ripples.Texture().buffers[0]));
  ASSERT_NE(sim, nullptr);
  EXPECT_EQ(sim->size, kScreen);
  if (r.TargetColorFormat() == gfx::TargetFormat::Float32)
    EXPECT_EQ(sim->targetBytesPerPixel, 8) << "two 32-bit float channels";
}

// The water bends the tank camera's whole picture: a finger held over a fish
// ripples the fish as well as the background round it, and leaves the
// picture away from the touch as it was.
TEST_F(TankPicture, ATouchRipplesTheFishUnderItAndNothingFarFromIt) {
  input::SetScreenSize(kScreen);
  Node& tank = view->GetNode();
  view->m_Wave->SetEnabled(false);  // the ripples alone move the picture
  CameraWaterWaveProcess& ripples = tank.Add<CameraWaterWaveProcess>();
  view->m_Ripples = Ref<CameraWaterWaveProcess>(&ripples);
  Node& fishNode = tank.AddChild("Fish");
  FishModel& fish = fishNode.Add<FishModel>();
  ASSERT_TRUE(fish.Build("black_beauty"));
  // Side-on at the middle of the screen, large enough to fill the ripples.
  fishNode.localPosition = {0.f, TankCamera::kCentreY, 0.f};
  fishNode.localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  fishNode.localScale = glm::vec3(2.5f);
  scene.Step();
  gfx::Renderer& r = gfx::Renderer::Get();
  glm::ivec2 size;
  r.Draw(kScreen);
  std::vector<uint8_t> still = r.ReadPixels(size);
  // Where the fish shows: what changes when it is drawn clear.
  fish.SetTint({1.f, 1.f, 1.f, 0.f});
  r.Draw(kScreen);
  std::vector<uint8_t> bare = r.ReadPixels(size);
  fish.SetTint(glm::vec4(1.f));
  auto [started, rippled] = HoldFingerAtMiddle(ripples, size);
  auto worst = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x, int y) {
    size_t i = (static_cast<size_t>(y) * size.x + x) * 4;
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[i + c] - b[i + c]));
    return most;
  };
  int fishNear = 0, fishMoved = 0, farMoved = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      glm::vec2 d = glm::vec2(x, y) - glm::vec2(size) * 0.5f;
      if (glm::length(d) < 40.f && worst(still, bare, x, y) > 24) {
        ++fishNear;
        fishMoved += worst(still, rippled, x, y) > 8;
      }
      // Against the water as the touch began, drawn the same way.
      if (glm::length(d) > 200.f) farMoved += worst(started, rippled, x, y) > 1;
    }
  EXPECT_GT(ChangeNearMiddle(still, rippled, size), 120.0 * 120.0 * 3 * 0.5) << "the touch shows";
  ASSERT_GT(fishNear, 1000) << "the fish lies under the touch";
  EXPECT_GT(fishMoved, fishNear / 4) << "the fish bends with the water";
  EXPECT_EQ(farMoved, 0) << "the picture away from the touch stays as it was";
}

// A tank that goes lets go of what it drew into (the kept picture, the water
// field, the ripples' buffers) and of the coverage its fish were shaped from:
// a screen left behind holds none of it, and the tank built on coming back
// draws the water afresh and reads the same coverage from the page's file.
TEST_F(TankPicture, ATankThatGoesLetsGoOfWhatItHeld) {
  input::SetScreenSize(kScreen);
  CameraWaterWaveProcess& ripples = view->GetNode().Add<CameraWaterWaveProcess>();
  view->m_Ripples = Ref<CameraWaterWaveProcess>(&ripples);
  scene.Step();
  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetDrawing(true);
  for (int frame = 0; frame < 3; ++frame) {
    ripples.QueuePoint({0.5f, 0.5f});
    ripples.Advance();
    r.Draw(kScreen);
  }
  gfx::TextureStore& store = gfx::TextureStore::Get();
  const gfx::Sprite* turtle = gfx::FindSprite("fish/sea_turtle_body");
  ASSERT_NE(turtle, nullptr);
  ASSERT_NE(store.Coverage(turtle->texture), nullptr);
  const std::vector<uint8_t> shape = *store.Coverage(turtle->texture);
  const gfx::Sprite* backdrop = gfx::FindSprite(bg->SpriteKey());
  ASSERT_NE(backdrop, nullptr);
  ASSERT_TRUE(store.Find(backdrop->texture)->resident);
  const int64_t held = r.TextureBytes();
  const int64_t picture = int64_t{kScreen.x} * kScreen.y * 4;
  const int64_t simulation = 2 * int64_t{kScreen.x} * kScreen.y * 2;  // two buffers, at least 8-bit RG
  view->GetNode().Destroy();
  scene.Step();
  EXPECT_LE(r.TextureBytes(), held - picture - simulation);
  EXPECT_TRUE(store.Find(turtle->texture)->alpha.empty());
  EXPECT_FALSE(store.Find(backdrop->texture)->resident) << "no other screen draws from the backdrop's page";

  Node& again = scene.Create("Tank");
  TankView& next = again.Add<TankView>();
  MainBg& nextBg = again.Add<MainBg>();
  next.m_Bg = Ref<MainBg>(&nextBg);
  next.m_Wave = Ref<CameraWaterWave>(&again.Add<CameraWaterWave>());
  r.SetFrameSource([&](gfx::FrameContext& f) { next.Draw(f); });
  r.Draw(kScreen);
  r.Draw(kScreen);
  glm::vec3 water = Middle();
  EXPECT_GT(water.b, 0.3f) << "the new tank's picture shows, its page read again";
  EXPECT_GT(water.b, water.r);
  const std::vector<uint8_t>* reread = store.Coverage(turtle->texture);
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(*reread, shape);
}

// How far two read-backs differ: the mean over all channels, and the share
// of pixels with a channel more than `step` levels apart.
struct Difference {
  double mean = 0, shareOver = 0;
};
Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int step) {
  Difference d;
  size_t pixels = a.size() / 4, over = 0;
  for (size_t p = 0; p < pixels; ++p) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      int delta = std::abs(static_cast<int>(a[p * 4 + c]) - static_cast<int>(b[p * 4 + c]));
      d.mean += delta;
      worst = std::max(worst, delta);
    }
    over += worst > step;
  }
  d.mean /= static_cast<double>(pixels * 3);
  d.shareOver = static_cast<double>(over) / static_cast<double>(pixels);
  return d;
}

// Still water costs one pass on the screen, reading the camera's picture
// (the kept background copied, the fish drawn over it) once a pixel, and is
// told the picture's size. Its picture is, within a level or two at the
// edges, the one of the same swell and light worked out in a field and drawn
// through it pixel by pixel (the way the water goes while ripples run), and
// it follows the swell and light as they are at each pixel (the grid shader
// with cells of two pixels) no less closely than that.
TEST_F(TankPicture, StillWaterIsOneGridPassThatLooksLikeTheWaterWorkedOutPerPixel) {
  Node& node = view->GetNode();
  EffectMaterial& material = node.Add<EffectMaterial>();
  material.vectors = {{"WaveSpeed", {0.6f, -0.45f, 0.f, 0.f}}, {"DispSpeed", {0.35f, 0.5f, 0.f, 0.f}}};
  material.floats = {{"_WaveScale", 1.f}};
  view->m_Water = Ref<TessellatedWater>(&node.Add<TessellatedWater>());
  view->m_Wave->TimeX = 37.f;
  Clock::Get().SetVirtual(true);
  Clock::Get().AdvanceFrame(41.0);
  scene.Step();
  gfx::Renderer& r = gfx::Renderer::Get();
  r.Draw(kScreen);  // the kept picture
  gfx::FrameContext::Pass grid;
  std::vector<gfx::FrameContext::Kind> kinds;
  size_t onScreen = 0;
  r.SetFrameSource([&](gfx::FrameContext& f) {
    view->Draw(f);
    kinds.clear();
    onScreen = 0;
    for (const gfx::FrameContext::Pass& p : f.Passes()) kinds.push_back(p.kind), onScreen += p.target == 0;
    grid = f.Passes().back();
  });
  r.Draw(kScreen);
  using Kind = gfx::FrameContext::Kind;
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Copy, Kind::Meshes, Kind::Grid}))
      << "the background copied, the fish over it, then the water";
  EXPECT_EQ(onScreen, 1u);
  ASSERT_EQ(grid.kind, Kind::Grid);
  EXPECT_NE(grid.params2, glm::vec4(0.f)) << "the drifting light is on";
  EXPECT_EQ(grid.params3, glm::vec4(540.f, 960.f, 0.f, 0.f)) << "the picture's size reaches the swell";
  glm::ivec2 size;
  std::vector<uint8_t> still = r.ReadPixels(size);

  gfx::TargetId field = r.CreateTarget(kScreen / TankView::kFieldDivisor, gfx::TargetFormat::Float16);
  enum class Way { PerPixel, Exact, Flat } way = Way::PerPixel;
  r.SetFrameSource([&](gfx::FrameContext& f) {
    if (way == Way::Flat) return f.FullScreen(0, grid.source, 0);
    gfx::PassInputs inputs{
        .params = grid.color, .params2 = grid.params2, .params3 = grid.params3, .time = grid.time};
    if (way == Way::Exact) return f.Grid(grid.shader, kScreen / 2, grid.source, 0, inputs);
    f.FullScreen(water_shaders::Wave(), 0, field, inputs);
    f.FullScreen(water_shaders::WaterLight(), 0, field, grid.params2);
    f.FullScreen(water_shaders::Composite(), grid.source, 0, glm::vec4(1.f), r.TargetTexture(field));
  });
  auto draw = [&](Way w) {
    way = w;
    r.Draw(kScreen);
    return r.ReadPixels(size);
  };
  std::vector<uint8_t> perPixel = draw(Way::PerPixel), exact = draw(Way::Exact), flat = draw(Way::Flat);
  Clock::Get().SetVirtual(false);

  constexpr int kLevels = 8;
  Difference moved = Compare(perPixel, flat, kLevels), apart = Compare(perPixel, still, kLevels);
  Difference gridOff = Compare(still, exact, kLevels), fieldOff = Compare(perPixel, exact, kLevels);
  EXPECT_GT(moved.mean, 5.0) << "the water sways and lights the picture";
  EXPECT_GT(moved.shareOver, 0.2);
  EXPECT_LT(apart.mean, 0.75);
  EXPECT_LT(apart.shareOver, 0.03);
  EXPECT_LE(gridOff.mean, fieldOff.mean);
  EXPECT_LE(gridOff.shareOver, fieldOff.shareOver);
}

}  // namespace
