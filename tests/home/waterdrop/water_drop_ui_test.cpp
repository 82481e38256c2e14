// The water-drop marker's sequences and the flying drop's timing.
#include "home/waterdrop/water_drop_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/trail.h"
#include "framework/core/event_manager.h"
#include "home/home_fixture.h"
#include "home/waterdrop/water_drop_ani.h"

namespace {

struct WaterDropUITest : HomeFixture {
  // Wires by hand the references the marker works through; the object and the rect are the same
  // node here.
  WaterDropUI& Marker() {
    Node& node = screen->AddChild("Drop");
    node.Add<Image>();
    auto& marker = node.Add<WaterDropUI>();
    marker.m_Obj = marker.m_Rect = Ref<Node>(node);
    marker.m_Image = Ref<Image>(*node.Get<Image>());
    return marker;
  }
};

TEST_F(WaterDropUITest, AppearsThenBobsUntilTakenAndEndsHidden) {
  WaterDropUI& marker = Marker();
  Node& node = marker.GetNode();
  marker.InitUI();
  EXPECT_FALSE(node.ActiveSelf());
  marker.PlayShowAni();
  Run(0.7f);  // the appearance takes 0.6 s, then the bob runs
  EXPECT_TRUE(node.ActiveSelf());
  EXPECT_TRUE(marker.Animating());
  Run(0.6f);
  EXPECT_GT(marker.ColorFactor(), 0.f);  // glowing as it rises
  EXPECT_GT(node.AnchoredPosition().y, 0.f);

  // Counts just the events that carry a vec3. One is heard before another frame runs, so
  // PlayFindAni sends it at once and not when the burst ends.
  int heard = 0;
  EventManager::Instance().RegisterEvent("PlayGameBtnAni", &marker, "t",
                                         [&](const EventInfo& e) { heard += e.Get<glm::vec3>() != nullptr; });
  marker.PlayFindAni();
  EXPECT_EQ(heard, 1);
  Run(1.8f);  // burst 0.5 s and its pause 1.2 s
  EXPECT_FALSE(node.ActiveSelf());
  EXPECT_FALSE(marker.Animating());
  // The handler holds a reference to the local heard, so it must be removed before the test
  // returns, under the same name, owner and tag.
  EventManager::Instance().RemoveEvent("PlayGameBtnAni", &marker, "t");
}

TEST_F(WaterDropUITest, TakenWhileAppearingCompletesTheAppearanceAndEndsHidden) {
  WaterDropUI& marker = Marker();
  marker.PlayShowAni();
  // Stops 0.1 s into the 0.6 s appearance. PlayFindAni then has to finish it on the spot, as the
  // scale is checked before another frame runs.
  Run(0.1f);
  marker.PlayFindAni();
  EXPECT_FLOAT_EQ(marker.GetNode().localScale.x, 1.f);  // the burst starts from rest
  Run(1.8f);
  EXPECT_FALSE(marker.GetNode().ActiveSelf());
  EXPECT_FALSE(marker.Animating());  // no bob left behind
}

// The burst sits beside the marker: on it, it would shrink to nothing with
// the marker before its bubbles had flown. Tiles are reused from level to
// level, so the effects made for them must not stay.
TEST_F(WaterDropUITest, GlintsAsItAppearsAndSplashesBesideItselfAsItBursts) {
  WaterDropUI& marker = Marker();
  // Looks the effect up anew on each call, since its node comes and goes; null means it is not
  // there.
  auto effect = [&](const char* name) -> ParticleSystem* {
    Node* node = screen->Find(name);
    return node ? node->Get<ParticleSystem>() : nullptr;
  };
  // Counted with the marker in place but before its effects, so an equal count at the end shows
  // that their nodes have left.
  size_t children = screen->ChildCount();
  marker.InitUI();
  marker.PlayShowAni();
  Frames(2);
  ASSERT_TRUE(effect("ShowParticle"));
  EXPECT_GT(effect("ShowParticle")->ParticleCount(), 0u);
  Run(1.2f);
  EXPECT_FALSE(effect("ShowParticle"));

  marker.PlayFindAni();
  // Stops 0.4 s into the 0.5 s burst, while the marker is still shrinking and the splash is alive.
  Run(0.4f);
  EXPECT_LT(marker.GetNode().localScale.x, 0.5f);
  ASSERT_TRUE(effect("HideParticle"));
  EXPECT_GT(effect("HideParticle")->ParticleCount(), 0u);
  EXPECT_FLOAT_EQ(screen->Find("HideParticle")->localScale.x, 1.f);
  Run(2.f);
  EXPECT_EQ(screen->ChildCount(), children);
}

TEST_F(WaterDropUITest, AFlyingDropSparklesAndStreaksAboveTheTiles) {
  Node& collector = screen->AddChild("Collector");
  WaterDropAni& drop = WaterDropAni::Build(collector);
  ASSERT_EQ(drop.m_Particles.size(), 1u);
  ASSERT_EQ(drop.m_Trails.size(), 1u);
  drop.CollectMove(collector.WorldPosition() + glm::vec3(400.f, -600.f, 0.f), {});
  // Samples the drop in flight. A trail needs at least two points before there is a streak to
  // draw.
  Run(0.2f);
  EXPECT_GT(drop.m_Particles[0]->Get<ParticleSystem>()->ParticleCount(), 0u);
  EXPECT_GT(drop.m_Trails[0]->Get<Trail>()->PointCount(), 1u);
  EXPECT_EQ(drop.m_Particles[0]->Get<Canvas>()->Order(), 13);
  EXPECT_EQ(drop.m_Trails[0]->Get<Canvas>()->Order(), 12);
  // The trail stays one order below the sparkles in both moves, and RandomMove lifts the pair by
  // four at once, with no frame needed.
  drop.RandomMove(collector.WorldPosition());
  EXPECT_EQ(drop.m_Particles[0]->Get<Canvas>()->Order(), 17);
  EXPECT_EQ(drop.m_Trails[0]->Get<Canvas>()->Order(), 16);
}

TEST_F(WaterDropUITest, FlightTimeAndJumpFollowTheOffsetFromTheCollector) {
  // The offset sets both results: an x of 500 with a y of 300 gives a 0.3 s flight and a jump of
  // 60, while an x of -400 gives no jump.
  EXPECT_FLOAT_EQ(WaterDropAni::FlightSeconds({500.f, 300.f}), 0.3f);
  EXPECT_FLOAT_EQ(WaterDropAni::JumpHeight({500.f, 300.f}), 60.f);
  EXPECT_FLOAT_EQ(WaterDropAni::FlightSeconds({2000.f, 0.f}), 0.8f);
  EXPECT_FLOAT_EQ(WaterDropAni::JumpHeight({-400.f, 100.f}), 0.f);
  EXPECT_FLOAT_EQ(WaterDropAni::JumpHeight({3000.f, 0.f}), 120.f);
}

TEST_F(WaterDropUITest, AFlyingDropLandsOnTheCollectorAndIsLeftInactive) {
  Node& collector = screen->AddChild("Collector");
  WaterDropAni& drop = WaterDropAni::Build(collector);
  glm::vec3 start = collector.WorldPosition() + glm::vec3(1.f, -2.f, 0.f);
  drop.CollectMove(start, {});
  EXPECT_TRUE(drop.GetNode().ActiveSelf());
  EXPECT_EQ(drop.ParticleOrder(), 13);
  // Outlasts even the 0.8 s flight of a 2000 offset. The anchored position is relative to the
  // collector, so zero means the drop has landed on it.
  Run(1.2f);
  EXPECT_NEAR(glm::length(drop.GetNode().AnchoredPosition()), 0.f, 1e-3f);
  EXPECT_FALSE(drop.GetNode().ActiveSelf());
}

}  // namespace
