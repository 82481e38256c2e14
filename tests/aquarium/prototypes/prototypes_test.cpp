/*
 * Runs small aquarium behaviours in a scene, stepping frames and reading their public fields:
 * swimming fish, a flock, a group spawner, a state machine and followers. A test attaches
 * components, fills in their fields and steps the scene so that they start, and measures after
 * that. Where a component depends on siblings or settings, its parent may be held inactive until
 * they are in place. Much of the motion is random, so many checks use bounds rather than exact
 * positions.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "aquarium/prototypes/ai_spawner.h"
#include "aquarium/prototypes/egg_leftovers.h"
#include "aquarium/prototypes/fish.h"
#include "aquarium/prototypes/fish_followers.h"
#include "aquarium/prototypes/fish_mgr.h"
#include "aquarium/prototypes/fish_skeletons.h"
#include "aquarium/prototypes/flock_fish.h"
#include "aquarium/prototypes/state_machine.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace {

// gtest builds a new fixture, and with it a new Scene, for each test. The random source and the
// input axis live outside the fixture, so they are reset by hand here.
struct Prototypes : ::testing::Test {
  Scene scene;
  void SetUp() override { Random::SeedShared(7); }
  // An axis left at 1 would otherwise still be pushed when the next test starts.
  void TearDown() override { InputAxis::Set("Horizontal", 0.f); }
  // Steps 60 frames a second and drops any part of a frame: 0.25 s is 15 steps.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) scene.Step();
  }
  // Has the signature FishType expects, so the spawner can call it; other tests call it directly
  // and then have to call Init themselves. Of the two materials only one has "test" in its name,
  // which lets a check tell shaded from unshaded.
  static Fish& MakeFish(Node& parent) {
    Node& node = parent.AddChild("Fish");
    auto& fish = node.Add<Fish1>();
    node.Add<SphereCollider>().radius = 0.3f;
    auto& model = node.AddChild("Model").Add<ProtoAnimator>();
    model.boundsSize = {1.f, 0.5f, 0.5f};
    model.materials = {{"body_test", {1, 1, 1, 1}}, {"eye", {1, 1, 1, 1}}};
    fish.animator = model;
    return fish;
  }
  // In each range x is the low end and y the high end; slack widens both ends.
  static bool InBox(const Fish& f, glm::vec3 p, float slack) {
    return p.x >= f.xs.x - slack && p.x <= f.xs.y + slack && p.y >= f.ys.x - slack && p.y <= f.ys.y + slack &&
           p.z >= f.zs.x - slack && p.z <= f.zs.y + slack;
  }
};

TEST_F(Prototypes, SpawnerMakesTenFishThatSwimInTheirBox) {
  Node& tank = scene.Root().AddChild("Tank");
  auto& mgr = tank.Add<FishMgr>();
  mgr.FishType = {MakeFish};
  scene.Step();
  ASSERT_EQ(mgr.Fishs.size(), 10u);
  EXPECT_FALSE(FishMgr::ScreenOrientation().portrait);
  EXPECT_TRUE(FishMgr::ScreenOrientation().landscapeLeft);
  std::vector<glm::vec3> start;
  for (auto& f : mgr.Fishs) {
    EXPECT_TRUE(f->isInit);
    EXPECT_FLOAT_EQ(f->ChenckDistance, 0.4f);
    EXPECT_EQ(f->GetNode().localScale, glm::vec3(100.f));
    start.push_back(f->GetNode().localPosition);
  }
  int moved = 0;
  for (int second = 0; second < 20; ++second) {
    Run(1.f);
    for (auto& f : mgr.Fishs)
      // Dodges step 10 units past the box at most.
      ASSERT_TRUE(InBox(*f, f->GetNode().localPosition, 10.5f))
          << f->GetNode().localPosition.x << "," << f->GetNode().localPosition.y << ","
          << f->GetNode().localPosition.z;
  }
  // Compares with the start by index, so Fishs must keep its order. Two of the ten may end up
  // within 5 units of where they began.
  for (size_t i = 0; i < start.size(); ++i)
    moved += glm::distance(start[i], mgr.Fishs[i]->GetNode().localPosition) > 5.f;
  EXPECT_GE(moved, 8);
  EXPECT_TRUE(mgr.Fishs[0]->animator->GetBool("walk"));
  // The near-glass shading reaches the "test" materials only.
  auto& model = *mgr.Fishs[0]->animator;
  // Index 1 is "eye", the material without "test" in its name, so its alpha has to stay at 1.
  EXPECT_FLOAT_EQ(model.materials[1].color.a, 1.f);
}

TEST_F(Prototypes, FishDodgesWhatLiesAhead) {
  Node& tank = scene.Root().AddChild("Tank");
  Fish& fish = MakeFish(tank);
  scene.Step();
  fish.Init();
  fish.GetNode().localScale = glm::vec3(1.f);
  fish.GetNode().localPosition = {0, 0, 120};
  fish.GetNode().localRotation = LookRotation({1, 0, 0});
  fish.ChenckDistance = 5.f;
  Node& rock = tank.AddChild("Rock");
  rock.Add<SphereCollider>().radius = 1.f;
  // The rock's near side is at x = 2, well inside the check distance of 5 along the fish's
  // heading.
  rock.localPosition = {3, 0, 120};
  glm::quat before = fish.GetNode().localRotation;
  Run(0.3f);
  // The angle of the rotation that leads from the old pose to the new one, whatever its axis.
  float turned = glm::degrees(glm::angle(glm::inverse(before) * fish.GetNode().localRotation));
  EXPECT_GE(turned, 59.f);
  // A rock behind does not turn it.
  rock.localPosition = {-30, 0, 120};
  Run(1.f);
  fish.GetNode().localRotation = LookRotation({1, 0, 0});
  fish.GetNode().localPosition = {0, 0, 120};
  // As far away as in the first half, with the same check distance, so only the side it lies on
  // differs.
  rock.localPosition = {-3, 0, 120};
  // Stops tweens still running from the earlier swim, which could turn the fish during the single
  // measured step.
  tween::Kill(fish.GetNode());
  before = fish.GetNode().localRotation;
  scene.Step();
  EXPECT_LT(glm::degrees(glm::angle(glm::inverse(before) * fish.GetNode().localRotation)), 1.f);
}

TEST_F(Prototypes, TapDartsOnlyNearTheGlass) {
  Node& tank = scene.Root().AddChild("Tank");
  Fish& fish = MakeFish(tank);
  scene.Step();
  fish.Init();
  fish.GetNode().localPosition = {0, 0, 140};
  EXPECT_GT(fish.GetValue(), 0.f);
  // With no tween left, any movement after the press would come from the press itself, so the
  // position can be compared exactly.
  tween::Kill(fish.GetNode());
  fish.OnPointerPressed();
  scene.Step();
  EXPECT_EQ(fish.GetNode().localPosition, glm::vec3(0, 0, 140));
  // Here the value is 0 and the press has to move the fish; at z = 140 it was above 0 and the
  // press did nothing.
  fish.GetNode().localPosition = {0, 0, 120};
  EXPECT_EQ(fish.GetValue(), 0.f);
  fish.OnPointerPressed();
  Run(0.25f);
  EXPECT_NE(fish.GetNode().localPosition, glm::vec3(0, 0, 120));
  // Depth value table.
  fish.GetNode().localPosition.z = 134.f;
  EXPECT_FLOAT_EQ(fish.GetValue(), 0.f);
  fish.GetNode().localPosition.z = 146.8f;
  EXPECT_NEAR(fish.GetValue(), 0.8f, 1e-4f);
}

TEST_F(Prototypes, UnreachableBoxEndsTheDraw) {
  Node& tank = scene.Root().AddChild("Tank");
  Fish& fish = MakeFish(tank);
  // Every point lies straight above: none is ever accepted.
  fish.xs = {0, 0}, fish.zs = {0, 0}, fish.ys = {50, 60};
  scene.Step();
  // Returning at all is the check: a draw that retried without limit would hang here.
  fish.Init();
  SUCCEED();
}

TEST_F(Prototypes, FlockStaysRoundItsOrigin) {
  Node& origin = scene.Root().AddChild("Flock");
  // Stays inactive until all eight members exist, since each is expected to list all eight in
  // objects.
  origin.SetActive(false);
  std::vector<FlockFish*> members;
  for (int i = 0; i < 8; ++i) {
    Node& n = origin.AddChild("Member" + std::to_string(i));
    // Spreads them over x from -40 to 30 in three rows; member 5 gets x = 10, y = 16.
    n.localPosition = {static_cast<float>(i * 10 - 40), static_cast<float>(i % 3) * 8.f, 0};
    auto& m = n.Add<FlockFish>();
    m.velocity = {20.f, 0.f, 0.f};
    members.push_back(&m);
  }
  origin.SetActive(true);
  scene.Step();
  scene.Step();
  for (auto* m : members) {
    EXPECT_TRUE(m->Started());
    EXPECT_EQ(m->objects.size(), 8u);
    EXPECT_NE(m->GetNode().Parent(), &origin) << "members leave their parent";
  }
  EXPECT_FLOAT_EQ(members[0]->randomFreq, 1.f / 20.f);
  float farthest = 0.f, nearestPair = 1e9f;
  // 1200 steps, of which the first 300 are not measured, so the flock has 5 s to gather before its
  // distance counts.
  for (int s = 0; s < 20 * 60; ++s) {
    scene.Step();
    if (s < 5 * 60) continue;
    for (auto* m : members) farthest = std::max(farthest, glm::length(m->GetNode().WorldPosition()));
  }
  // Looks at the last frame only, each pair once: 28 pairs for eight members.
  for (size_t a = 0; a < members.size(); ++a)
    for (size_t b = a + 1; b < members.size(); ++b)
      nearestPair = std::min(nearestPair, glm::distance(members[a]->GetNode().WorldPosition(),
                                                        members[b]->GetNode().WorldPosition()));
  EXPECT_LT(farthest, 300.f) << "the pull to the origin holds the flock";
  EXPECT_GT(nearestPair, 0.01f);
  for (auto* m : members) EXPECT_GE(glm::length(m->velocity), 19.f);
}

TEST_F(Prototypes, FlockGuardsAndLoneMembers) {
  // Sits directly under the scene root and must not start, while the member under the Flock node
  // must.
  auto& orphan = scene.Root().AddChild("Orphan").Add<FlockFish>();
  Node& origin = scene.Root().AddChild("Flock");
  auto& alone = origin.AddChild("Alone").Add<FlockFish>();
  scene.Step();
  EXPECT_FALSE(orphan.Started());
  ASSERT_TRUE(alone.Started());
  Run(1.f);
  EXPECT_GT(glm::length(alone.velocity), 0.f) << "pushes start a member at rest";
}

TEST_F(Prototypes, SpawnerFillsItsGroups) {
  Node& root = scene.Root().AddChild("Spawner");
  // Held inactive so that the timer, waypoints and groups are all set before the spawner starts.
  root.SetActive(false);
  auto& spawner = root.Add<AISpawner>();
  spawner.m_SpawnTimer = 0.5f;
  for (int i = 0; i < 4; ++i) {
    Node& w = root.AddChild("W" + std::to_string(i));
    w.Add<Tag>("waypoint");
    w.localPosition = {static_cast<float>(i) * 10.f, 0, 0};
  }
  auto member = [](Node& parent) -> Node& { return parent.AddChild("Member"); };
  spawner.AIObject[0] = AIObjects("Fast", member, 6, 1, 4, false);
  spawner.AIObject[0].m_enableSpawner = true;
  // Differs from "Fast" only in the 1 in place of 4, yet must stay empty; that fits a batch size
  // drawn below this number.
  spawner.AIObject[1] = AIObjects("Never", member, 6, 1, 1, false);
  spawner.AIObject[1].m_enableSpawner = true;
  // Has the same numbers as "Fast" but is never enabled, so the flag alone has to keep it empty.
  spawner.AIObject[2] = AIObjects("Off", member, 6, 1, 4, false);
  spawner.AIObject[3] = AIObjects("Random", member, 0, 0, 0, true);
  spawner.AIObject[3].m_enableSpawner = true;
  // Has no factory and is not enabled, yet its group node must still be created.
  spawner.AIObject[4] = AIObjects("Empty", nullptr, 6, 1, 4, false);
  root.SetActive(true);
  Run(20.f);
  EXPECT_EQ(spawner.Waypoints.size(), 4u);
  Node* fast = root.Find("Fast");
  ASSERT_NE(fast, nullptr);
  EXPECT_GE(fast->ChildCount(), 6u);
  // A batch can carry the count past the maximum of 6, so up to three extra are accepted.
  EXPECT_LE(fast->ChildCount(), 6u + 3u);
  EXPECT_EQ(root.Find("Never")->ChildCount(), 0u);
  EXPECT_EQ(root.Find("Off")->ChildCount(), 0u);
  EXPECT_EQ(root.Find("Empty")->ChildCount(), 0u);
  // Built with 0 as its maximum and the random flag set, so a value in 1 to 29 shows that the
  // spawner drew one.
  EXPECT_GE(spawner.AIObject[3].maxAI(), 1);
  EXPECT_LE(spawner.AIObject[3].maxAI(), 29);
  // The reference ends on the group made last, the one at index 4.
  EXPECT_EQ(spawner.m_AIGroupSpawn.TryGet(), root.Find("Empty"));
  // Members swim between the middle waypoints, never the first.
  for (const auto& m : fast->Children()) {
    auto* move = m->Get<AIMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->m_AIManager.TryGet(), &spawner);
    // W0 stands at the origin, so a zero target would mean the first waypoint was picked. Members
    // without a target yet are passed over.
    if (move->m_hasTarget) EXPECT_NE(move->m_wayPoint, glm::vec3(0.f));
  }
}

TEST_F(Prototypes, WaypointPickNeedsTwo) {
  Node& root = scene.Root().AddChild("Spawner");
  auto& spawner = root.Add<AISpawner>();
  root.localPosition = {5, 0, 0};
  scene.Step();
  EXPECT_EQ(spawner.RandomWaypoint(), glm::vec3(5, 0, 0)) << "none: the spawner itself";
  Node& a = root.AddChild("A");
  Node& b = root.AddChild("B");
  b.localPosition = {0, 3, 0};
  // The first waypoint is never picked, so a list of one offers no choice and the spawner's own
  // position comes back.
  spawner.Waypoints = {a};
  EXPECT_EQ(spawner.RandomWaypoint(), glm::vec3(5, 0, 0));
  spawner.Waypoints = {a, b};
  // Only b can be drawn, and it comes back in world space: (5, 0, 0) + (0, 3, 0). Repeating guards
  // against a lucky draw.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(spawner.RandomWaypoint(), glm::vec3(5, 3, 0));
  // A member with no parent finds no spawner and stays still.
  auto& lost = scene.Root().AddChild("Lost").Add<AIMove>();
  Run(0.2f);
  EXPECT_FALSE(lost.m_AIManager);
}

TEST_F(Prototypes, SampleMachineStartsIdleAndMovesOnTheAxis) {
  // The label list is shared, so it is emptied to make sure the last entry read below comes from
  // this machine.
  DebugLabels::Frame().clear();
  Node& node = scene.Root().AddChild("Mover");
  auto& body = node.Add<Body2D>();
  auto& sm = node.Add<MovementSM>();
  sm.rigidbody = body;
  scene.Step();
  ASSERT_NE(sm.currentState, nullptr);
  EXPECT_EQ(sm.currentState->name, "Idle");
  EXPECT_EQ(DebugLabels::Frame().back(), "<color='black'><size=40>Idle</size></color>");
  InputAxis::Set("Horizontal", 1.f);
  scene.Step();
  EXPECT_EQ(sm.currentState->name, "Moving");
  // As built: re-entering clears the input, so the body gets no speed.
  Run(0.5f);
  EXPECT_EQ(body.velocity.x, 0.f);
  InputAxis::Set("Horizontal", 0.f);
  scene.Step();
  EXPECT_EQ(sm.currentState->name, "Moving");
}

// The shadow and the speech bubble keep to their fish wherever it swims,
// under a parent of their own; a bubble shows its picture when it appears.
TEST_F(Prototypes, FollowersKeepToTheirFishsWorldPosition) {
  Node& tank = scene.Root().AddChild("Tank");
  tank.localPosition = {5.f, 0.f, 0.f};
  Node& fishNode = tank.AddChild("Fish");
  auto& fish = fishNode.Add<FishEntity>();
  Node& layer = scene.Root().AddChild("Followers");
  // Tank and layer have different offsets, so a follower that copied the fish's local position
  // would end up in the wrong place.
  layer.localPosition = {-3.f, 2.f, 0.f};
  auto& shadow = layer.AddChild("Shadow").Add<FishShadow>();
  Node& bubbleNode = layer.AddChild("Bubble");
  auto& bubble = bubbleNode.Add<FishSpeechBubble>();
  bubble.BubbleContent = bubbleNode.AddChild("Content").Add<Image>();
  bubbleNode.SetActive(false);
  Run(0.1f);
  EXPECT_EQ(shadow.GetNode().WorldPosition(), glm::vec3(-3.f, 2.f, 0.f)) << "no fish, no move";

  shadow.SetData(&fish);
  shadow.SetData(nullptr);  // none keeps the fish it has
  bubble.Appear("icons/heart", &fish, 2.f);
  EXPECT_TRUE(bubbleNode.ActiveSelf());
  EXPECT_EQ(bubble.BubbleContent->SpriteKey(), "icons/heart");
  EXPECT_EQ(bubbleNode.WorldPosition(), glm::vec3(5.f, 0.f, 0.f)) << "at the fish at once";
  // In world space this is the tank's (5, 0, 0) plus the local offset, giving (6, -2, 3).
  fishNode.localPosition = {1.f, -2.f, 3.f};
  Run(0.5f);
  for (Node* follower : {&shadow.GetNode(), &bubbleNode}) {
    glm::vec3 at = follower->WorldPosition();
    EXPECT_NEAR(glm::distance(at, glm::vec3(6.f, -2.f, 3.f)), 0.f, 1e-5f) << follower->Name();
  }
  // 2 s less the 0.5 s run; the tolerance is a little over one frame of 1/60 s.
  EXPECT_NEAR(bubble.Duration, 1.5f, 0.02f);
  fishNode.Destroy();
  EXPECT_NO_THROW(Run(0.1f)) << "a fish gone leaves its followers where they were";
}

TEST_F(Prototypes, SkeletonsAndEggLeftovers) {
  Node& node = scene.Root().AddChild("Skeletons");
  auto& entity = node.Add<FishEntity>();
  node.Add<FishFlockManager>();
  node.Add<FishEpencephalon>();
  node.Add<FishBehaviourOrder>();
  auto& config = node.Add<FishAquariumConfig>();
  // Steps once before and once after SetInitSuccess, so the components run in both states.
  Run(0.1f);
  entity.SetInitSuccess();
  Run(0.1f);
  EXPECT_EQ(config.RenderTargetCount, 4);
  EXPECT_GT(config.SystemMemorySize, 0);
  EXPECT_GT(config.GraphicsMemorySize, 0) << "the device's video memory, as it reports it";

  RandomLevelEggData eggs(3);
  EXPECT_EQ(eggs.Version, 3);
  eggs.RandomLevelEggList = {EggLevel::Level2, EggLevel::Level4};
  // Pop takes from the front and shortens the list it is given; once that is empty it returns
  // nullopt.
  EXPECT_EQ(RandomLevelEggData::Pop(eggs.RandomLevelEggList), EggLevel::Level2);
  EXPECT_EQ(RandomLevelEggData::Pop(eggs.RandomLevelEggList), EggLevel::Level4);
  EXPECT_EQ(RandomLevelEggData::Pop(eggs.RandomLevelEggList), std::nullopt);
  RandomLevelEggDataFunc::UpdateSelf(eggs);
}

}  // namespace
