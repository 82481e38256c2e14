// The water effects' inputs: the ripple queue and its per-frame steps, the
// scrolling offsets, and the noise table's reseeding of the shared generator.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "aquarium/effects/camera_water_wave.h"
#include "aquarium/effects/camera_water_wave_process.h"
#include "aquarium/effects/effect_material.h"
#include "aquarium/effects/perlin_noise.h"
#include "aquarium/effects/tessellated_water.h"
#include "engine/core/random.h"
#include "engine/gfx/texture_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"
#include "platform/ports.h"
#include "platform/standins/device_standin.h"

namespace {

using Step = CameraWaterWaveProcess::Step;

TEST(Ripples, StillFingerStepsTheZoneMovingFingerSkipsNoFingerUpdates) {
  Scene scene;
  CameraWaterWaveProcess& ripples = scene.Create("TankCamera").Add<CameraWaterWaveProcess>();
  scene.Step();
  EXPECT_EQ(ripples.LastStep(), Step::Update);
  ripples.QueuePoint({0.3f, 0.4f});
  EXPECT_EQ(ripples.Advance(), Step::None) << "a new point leaves the texture for this frame";
  ripples.QueuePoint({0.3f, 0.4f});
  EXPECT_EQ(ripples.Advance(), Step::Zone);
  EXPECT_EQ(ripples.ClickPoint(), glm::vec2(0.3f, 0.4f));
  ripples.QueuePoint({0.6f, 0.4f});
  EXPECT_EQ(ripples.Advance(), Step::None);
  EXPECT_EQ(ripples.Advance(), Step::Update);
}

TEST(Ripples, TheQueueKeepsOnlyTheNewestPoints) {
  Scene scene;
  CameraWaterWaveProcess& ripples = scene.Create("TankCamera").Add<CameraWaterWaveProcess>();
  scene.Step();
  // Two fingers for a long while: two points in, one out, every frame.
  for (int frame = 0; frame < 200; ++frame) {
    ripples.QueuePoint({0.1f, 0.1f});
    ripples.QueuePoint({0.1f + frame * 0.001f, 0.9f});
    ripples.Advance();
  }
  // Full before each frame takes its one point.
  EXPECT_EQ(ripples.QueuedPoints(), CameraWaterWaveProcess::kMaxQueuedPoints - 1);
  // After the lift the rest drain one a frame, newest last.
  size_t left = ripples.QueuedPoints();
  for (size_t i = 0; i < left; ++i) ripples.Advance();
  EXPECT_EQ(ripples.QueuedPoints(), 0u);
  EXPECT_NEAR(ripples.ClickPoint().x, 0.1f + 199 * 0.001f, 1e-6f);
  EXPECT_EQ(ripples.Advance(), Step::Update);
}

// The frame's passes for the ripples over a stand-in field texture.
std::vector<gfx::FrameContext::Pass> RipplePasses(CameraWaterWaveProcess& ripples, gfx::TextureId field,
                                                  gfx::TextureId& out) {
  gfx::FrameContext frame;
  frame.Begin({540, 960});
  out = ripples.Render(frame, field);
  return {frame.Passes().begin(), frame.Passes().end()};
}

TEST(Ripples, FlatWaterDrawsNothingATouchWakesTheScreenSizeSimulationUntilItSettles) {
  input::SetScreenSize({540, 960});
  Scene scene;
  CameraWaterWaveProcess& ripples = scene.Create("TankCamera").Add<CameraWaterWaveProcess>();
  scene.Step();
  // The simulation: two buffers as large as the screen, two channels with
  // a mip chain, made when the component is.
  const CameraWaterWaveProcess::RippleTexture& sim = ripples.Texture();
  EXPECT_EQ(sim.size, glm::ivec2(540, 960));
  for (gfx::TargetId buffer : sim.buffers) {
    const gfx::TextureImage* image =
        gfx::TextureStore::Get().Find(gfx::Renderer::Get().TargetTexture(buffer));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size, glm::ivec2(540, 960));
    EXPECT_TRUE(image->mipmaps);
  }
  EXPECT_NE(sim.buffers[0], sim.buffers[1]);
  constexpr gfx::TextureId kField = 12345;
  gfx::TextureId out = 0;
  EXPECT_FALSE(ripples.Rippling()) << "no touch yet";
  EXPECT_TRUE(RipplePasses(ripples, kField, out).empty());
  EXPECT_EQ(out, kField);

  ripples.QueuePoint({0.3f, 0.4f});
  ripples.Advance();  // the finger lands: no step, nothing to show yet
  EXPECT_FALSE(ripples.Rippling());
  ripples.QueuePoint({0.3f, 0.4f});
  ASSERT_EQ(ripples.Advance(), Step::Zone);
  ASSERT_TRUE(ripples.Rippling());
  std::vector<gfx::FrameContext::Pass> passes = RipplePasses(ripples, kField, out);
  ASSERT_EQ(passes.size(), 4u) << "clear both buffers, one step, the bent field";
  EXPECT_NE(out, kField) << "the field comes back bent";
  const gfx::FrameContext::Pass& step = passes[2];
  EXPECT_EQ(step.target, sim.buffers[1]) << "the step draws into the other buffer";
  EXPECT_EQ(step.source, gfx::Renderer::Get().TargetTexture(sim.buffers[0]));
  EXPECT_EQ(step.color, glm::vec4(0.3f, 0.4f, 1.f, 960.f / 540.f)) << "the click point, zone on";
  const gfx::FrameContext::Pass& show = passes.back();
  EXPECT_EQ(show.kind, gfx::FrameContext::Kind::FullScreen);
  EXPECT_EQ(show.source, gfx::Renderer::Get().TargetTexture(sim.buffers[1]));
  EXPECT_EQ(show.source2, kField);
  EXPECT_EQ(gfx::Renderer::Get().TargetTexture(show.target), out);
  const gfx::TextureImage* bent = gfx::TextureStore::Get().Find(out);
  ASSERT_NE(bent, nullptr);
  EXPECT_EQ(bent->size, glm::ivec2(270, 480));
  ripples.Advance();
  passes = RipplePasses(ripples, kField, out);
  ASSERT_EQ(passes.size(), 2u) << "a plain step, then the bent field";
  EXPECT_EQ(passes[0].target, sim.buffers[0]) << "the buffers take turns";

  for (int i = 2; i < CameraWaterWaveProcess::kSettleSteps; ++i) ripples.Advance();
  EXPECT_TRUE(ripples.Rippling()) << "the last ripple is still fading";
  ripples.Advance();
  EXPECT_FALSE(ripples.Rippling());
  EXPECT_TRUE(RipplePasses(ripples, kField, out).empty());
  EXPECT_EQ(out, kField);
}

// The device as the wave sees it, reporting a chosen video memory.
class DeviceWithMemory : public platform::DeviceStandIn {
 public:
  explicit DeviceWithMemory(int mb) : m_Mb(mb) {}
  int GraphicsMemoryMb() const override { return m_Mb; }

 private:
  int m_Mb;
};

TEST(WaterWave, TimeWrapsToZeroAndReachesTheShader) {
  Scene scene;
  CameraWaterWave& wave = scene.Create("Cam").Add<CameraWaterWave>();
  scene.Step();
  wave.TimeX = 99.5f;
  wave.Step(0.4f);
  EXPECT_FLOAT_EQ(wave.TimeX, 99.9f);
  wave.Step(0.2f);
  EXPECT_EQ(wave.TimeX, 0.f);
  // Each drawn frame adds its time, and the swell's pass runs on that time,
  // not on the game's clock; it is told the size of the picture it moves.
  wave.TimeX = 42.f;
  gfx::FrameContext frame;
  frame.Begin({540, 960});
  wave.Render(frame, 0, 0.25f, {540, 960});
  ASSERT_EQ(frame.Passes().size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(frame.Passes()[0].time), 42.25f);
  EXPECT_EQ(frame.Passes()[0].color, glm::vec4(0.2f, 0.2f, 0.3f, 2.4f));
  EXPECT_EQ(frame.Passes()[0].params3, glm::vec4(540.f, 960.f, 0.f, 0.f));
}

TEST(WaterWave, ADeviceUnder1024MbOfVideoMemoryHasNoSwell) {
  for (int mb : {1023, 1024}) {
    std::unique_ptr<platform::DevicePort> saved =
        std::exchange(platform::Ports::Get().device, std::make_unique<DeviceWithMemory>(mb));
    Scene scene;
    CameraWaterWave& wave = scene.Create("Cam").Add<CameraWaterWave>();
    scene.Step();
    EXPECT_EQ(wave.IsActiveAndEnabled(), mb >= 1024) << mb;
    gfx::FrameContext frame;
    frame.Begin({540, 960});
    wave.Render(frame, 0, 0.25f, {540, 960});
    ASSERT_EQ(frame.Passes().size(), 1u);
    EXPECT_EQ(frame.Passes()[0].kind,
              mb >= 1024 ? gfx::FrameContext::Kind::FullScreen : gfx::FrameContext::Kind::Clear)
        << mb;
    platform::Ports::Get().device = std::move(saved);
  }
}

TEST(ScrollingWater, OffsetsWrapIntoTheUnitAndTheScaleOnlyMovesTheWave) {
  Scene scene;
  Node& node = scene.Create("Water");
  TessellatedWater& water = node.Add<TessellatedWater>();
  glm::vec4 wave, disp;
  EXPECT_FALSE(water.Offsets(10.0, wave, disp)) << "no material, nothing to scroll";
  EffectMaterial& material = node.Add<EffectMaterial>();
  material.vectors = {{"WaveSpeed", {1.f, -0.5f, 0.25f, 0.f}}, {"DispSpeed", {0.5f, 2.f, 0.f, 0.f}}};
  material.floats = {{"_WaveScale", 3.f}};
  ASSERT_TRUE(water.Offsets(30.0, wave, disp));  // t = 1.5
  EXPECT_NEAR(wave.x, 0.5f, 1e-5f);              // 4.5
  EXPECT_NEAR(wave.y, 0.75f, 1e-5f);             // -2.25
  EXPECT_NEAR(wave.z, 0.125f, 1e-5f);            // 1.125
  EXPECT_NEAR(disp.x, 0.75f, 1e-5f);             // 0.75, unscaled
  EXPECT_NEAR(disp.y, 0.f, 1e-5f);               // 3
}

TEST(NoiseTable, SeedingReseedsTheSharedGeneratorAndUpdatesKeepTheTail) {
  Scene scene;
  Node& node = scene.Create("Noise");
  EffectMaterial& material = node.Add<EffectMaterial>();
  PerlinNoise& noise = node.Add<PerlinNoise>();
  scene.Step();
  ASSERT_NE(noise.permutationTable, 0u);
  EXPECT_EQ(material.textures["_PermutationTable"], noise.permutationTable);

  noise.generatePermutation(42);
  float after = Random::Shared().Value();
  Random::SeedShared(42);
  for (int i = 0; i < PerlinNoise::kTableSize; ++i) Random::Shared().Value();
  EXPECT_EQ(Random::Shared().Value(), after) << "draws elsewhere follow the table's seed";

  gfx::TextureId old = noise.permutationTable;
  std::vector<uint8_t> before = gfx::TextureStore::Get().Find(old)->pixels;
  noise.updatePermutation();
  ASSERT_NE(noise.permutationTable, old);
  const std::vector<uint8_t>& fresh = gfx::TextureStore::Get().Find(noise.permutationTable)->pixels;
  ASSERT_EQ(fresh.size(), 256u);
  EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), fresh.begin() + 1));
  EXPECT_NE(gfx::TextureStore::Get().Find(old), nullptr) << "the old table stays";
}

}  // namespace
