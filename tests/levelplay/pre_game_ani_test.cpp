// The level-start streamer hands on the start of play at its fixed times, even
// when the pause dialog hides it part-way (the app came back mid-entrance).
#include "levelplay/pre_game_ani.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

constexpr float kStep = 1.f / 60.f;

struct StreamerTest : ::testing::Test {
  Scene scene;
  Node& root = scene.Create("Streamer");
  Node& mask = root.AddChild("Mask");
  PreGameAni& streamer = root.Add<PreGameAni>();
  int cards = 0, ui = 0;

  StreamerTest() {
    streamer.m_StreamerMask = Ref<Node>(mask);
    streamer.Init();
  }
  void Play() {
    streamer.ShowTarget(
        false, {}, [this] { ++cards; }, [this] { ++ui; });
  }
  void Run(float seconds) {
    for (float t = 0.f; t < seconds; t += kStep) scene.Step(kStep);
  }
};

TEST_F(StreamerTest, HandsOnTheSidePanelsThenThePlayAndHidesItself) {
  // The side panels come at 0.8 s, the play at 1.6 s.
  Play();
  Run(0.7f);
  EXPECT_EQ(cards, 0);
  Run(0.2f);
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(ui, 0);
  Run(0.8f);
  EXPECT_EQ(ui, 1);
  EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(StreamerTest, HiddenPartWayItStillStartsThePlay) {
  for (float hideAt : {0.f, 0.05f, 0.5f, 1.f}) {
    SCOPED_TRACE(hideAt);
    cards = ui = 0;
    Play();
    Run(hideAt);
    root.SetActive(false);
    Run(2.f);
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(ui, 1);
  }
}

}  // namespace
