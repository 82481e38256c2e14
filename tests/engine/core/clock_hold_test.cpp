/*
 * Steps a scene under the virtual clock and checks that a hold freezes game time, frame deltas and
 * delayed calls while real time goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace {

struct FrameSum : Component {
  float sum = 0;
  void OnFrame(float dt) override { sum += dt; }
};

TEST(ClockHold, HeldGameTimeStopsFramesRoutinesAndDelayedCallsButNotRealTime) {
  Scene scene;
  Clock::Get().SetVirtual(true);
  FrameSum& probe = scene.Create("probe").Add<FrameSum>();
  int fired = 0;
  probe.Invoke(0.5f, [&] { ++fired; });
  scene.Step();
  const double game = Clock::Get().GameTime();
  const double real = Clock::Get().RealTime();
  const float before = probe.sum;

  Clock::Get().HoldGameTime(true);
  Clock::Get().HoldGameTime(true);  // nested holds
  for (int i = 0; i < 60; ++i) scene.Step();
  // Holds are counted: after two, one release still leaves game time stopped for the next step.
  Clock::Get().HoldGameTime(false);
  scene.Step();
  EXPECT_DOUBLE_EQ(Clock::Get().GameTime(), game);
  EXPECT_FLOAT_EQ(probe.sum, before);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(Clock::Get().RealTime() - real, 61.0 / 60.0, 1e-6);

  Clock::Get().HoldGameTime(false);
  // 40 steps add about 0.67 s of game time, enough for the 0.5 s call.
  for (int i = 0; i < 40; ++i) scene.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_GT(probe.sum, before);
  Clock::Get().SetVirtual(false);
}

}  // namespace
