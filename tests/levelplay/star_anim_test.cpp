// A result star drops in: large, up-left and turned, it lands on the dim
// star in 0.3 s, chimes, covers it and sparkles, swells and settles.
#include "levelplay/star_anim.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/ui_fixture.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"

namespace {

struct StarAnimTest : UiFixture {
  void Run(float seconds) {
    // Steps whole frames. The small slack keeps rounding in the summed float time from adding a
    // frame past the span.
    for (float t = 0.f; t < seconds - 1e-4f; t += Scene::kFrameSeconds) scene.Step();
  }
};

TEST_F(StarAnimTest, TheBrightStarLandsOnTheDimOneAndChimesAsItLands) {
  // SDL reads this variable when audio is opened, so it has to be set before the device below is
  // built.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::AudioDevice device;
  AudioManager::UseDevice(&device);
  StatusManager::SetSound(true);
  std::vector<std::string> played;
  // The listener writes into the local list by reference, so it is taken off again at the end of
  // the test.
  AudioManager::Instance().Device().SetListener([&](std::string_view name) { played.emplace_back(name); });

  StarAnim& star = StarAnim::Build(canvasNode, 0, 0, 200);
  scene.Step();
  Node& bright = star.StarBright->GetNode();
  EXPECT_FALSE(bright.ActiveSelf());
  EXPECT_FALSE(star.StarParticleSystem->GetNode().ActiveSelf());
  EXPECT_FALSE(star.StarFrontParticleSystem->GetNode().ActiveSelf());
  // Read before the animation starts, since PlayStarAnim at once moves the node 300 units left and
  // 300 up.
  glm::vec3 rest = bright.localPosition;

  int landed = 0;
  star.PlayStarAnim(2, [&] { ++landed; });
  EXPECT_TRUE(bright.ActiveSelf());
  EXPECT_FLOAT_EQ(bright.localScale.x, 10.f);
  EXPECT_FLOAT_EQ(bright.localPosition.x, rest.x - 300.f);
  EXPECT_FLOAT_EQ(bright.localPosition.y, rest.y + 300.f);
  EXPECT_NEAR(bright.EulerAngles().z, 90.f, 0.01f);

  // The two runs bracket the landing at 0.3 s: 0.25 s is still in flight, 0.35 s is just past it.
  Run(0.25f);
  EXPECT_EQ(landed, 0);
  EXPECT_TRUE(star.Star->Enabled()) << "the dim star shows until the bright one lands";
  Run(0.1f);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(star.Star->Enabled());
  EXPECT_EQ(bright.localPosition, rest);
  EXPECT_TRUE(star.StarParticleSystem->IsPlaying());
  EXPECT_TRUE(star.StarFrontParticleSystem->IsPlaying());
  EXPECT_EQ(played, std::vector<std::string>{"level_complete_star_2"});
  EXPECT_GT(bright.localScale.x, 0.9f) << "it swells after landing";

  Run(0.6f);
  EXPECT_FLOAT_EQ(bright.localScale.x, 1.f);
  EXPECT_EQ(landed, 1);
  star.StopParticleSystem();
  EXPECT_FALSE(star.StarParticleSystem->IsPlaying());
  // The listener goes before the device is taken away, because it is reached through that device.
  // Both the device and the list are locals that end with the test.
  AudioManager::Instance().Device().SetListener({});
  AudioManager::UseDevice(nullptr);
}

}  // namespace
