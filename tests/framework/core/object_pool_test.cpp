// Pools hand out the last object given back, make new ones only when none is
// free, and take each object back once.
#include "framework/core/object_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

struct Chip : Component {};

// Each test gets its own scene and counter. The counter also names the chips, Chip1 first, so a
// name tells when an object was made.
struct Pools : ::testing::Test {
  Scene scene;
  Node& home = scene.Create("Home");
  int made = 0;
  ObjectPool<Chip>::CreateFn Maker() {
    return [this](Node& parent) -> Chip& {
      return parent.AddChild("Chip" + std::to_string(++made)).Add<Chip>();
    };
  }
};

TEST_F(Pools, TheLastGivenBackIsHandedOutFirstAndEachComesBackOnce) {
  ObjectPool<Chip> pool(home, Maker(), 3);
  EXPECT_EQ(made, 3);
  ASSERT_EQ(home.ChildCount(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(home.Child(i)->ActiveSelf()) << "made in advance, waiting off";

  Node& board = scene.Create("Board");
  // The parent is off the origin, so the later check of localPosition proves a reset relative to
  // it, not in world space.
  board.localPosition = {5.f, 6.f, 0.f};
  Chip& a = pool.UseObject(&board);
  EXPECT_EQ(a.GetNode().Name(), "Chip3") << "the last made is the last given back";
  EXPECT_TRUE(a.GetNode().ActiveSelf());
  EXPECT_EQ(a.GetNode().Parent(), &board);

  // Moved, turned and scaled by its user, then given back twice.
  a.GetNode().localPosition = {1.f, 2.f, 3.f};
  a.GetNode().localScale = glm::vec3(4.f);
  a.GetNode().localRotation = glm::quat(glm::vec3(0.f, 0.f, 1.f));
  pool.RecycleObject(&a);
  // A second entry for the same chip would make the count 4 and later hand one object to two
  // users.
  pool.RecycleObject(&a);
  EXPECT_EQ(pool.FreeCount(), 3u);
  EXPECT_FALSE(a.GetNode().ActiveSelf());
  EXPECT_EQ(a.GetNode().Parent(), &home);

  Chip& again = pool.UseObject(&board);
  EXPECT_EQ(&again, &a);
  EXPECT_EQ(again.GetNode().localPosition, glm::vec3(0.f)) << "at the parent's origin";
  EXPECT_EQ(again.GetNode().localScale, glm::vec3(1.f));
  EXPECT_EQ(again.GetNode().localRotation, glm::quat(1.f, 0.f, 0.f, 0.f));

  // A free object destroyed meanwhile is passed over and dropped.
  Node* second = home.Find("Chip2");
  // Chip3 is in use, so the free list holds Chip1 and Chip2, with Chip2 next. Destroying it makes
  // UseObject go on to Chip1 and leaves none free.
  ASSERT_TRUE(second);
  second->Destroy();
  scene.Step();
  EXPECT_EQ(pool.UseObject().GetNode().Name(), "Chip1");
  EXPECT_EQ(pool.FreeCount(), 0u);
  EXPECT_EQ(pool.UseObject().GetNode().Name(), "Chip4") << "none free: a new one";
  pool.RecycleObject(nullptr);
  EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST_F(Pools, AKeyWithoutAPoolGivesNothingAndTakesNothingBack) {
  // The last list pairs a key with the number made in advance: two for key 1 and none for key 2,
  // so made starts at 2.
  ObjectsPool<int, Chip> pools(home,
                               [this](int key, Node& parent) -> Chip& {
                                 return Maker()(parent.AddChild("Key" + std::to_string(key)));
                               },
                               {{1, 2}, {2, 0}});
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pools.UseObject(7), nullptr);
  Chip* one = pools.UseObject(1);
  ASSERT_NE(one, nullptr);
  pools.RecycleObject(7, one);
  EXPECT_TRUE(one->GetNode().ActiveSelf()) << "given back under a key without a pool: left as it is";
  ASSERT_NE(pools.UseObject(2), nullptr);
  EXPECT_EQ(made, 3) << "an empty key's pool makes on demand";
}

TEST_F(Pools, AMonoPoolBuildsFromTheTemplateOnItsObject) {
  Node& carrier = scene.Create("EffectPool");
  MonoObjPool& pool = carrier.Add<MonoObjPool>();
  EXPECT_EQ(pool.UseObject<Chip>(), nullptr) << "nothing before Init";
  // The template has to be set before Init, which calls it three times here. It returns a node,
  // and UseObject gives the Chip on it.
  pool.m_Template = [this](Node& parent) -> Node& {
    ++made;
    Node& n = parent.AddChild("Ring");
    n.Add<Chip>();
    return n;
  };
  pool.Init(3);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(carrier.ChildCount(), 3u) << "without a parent set, they wait on the pool's own object";

  Node& screen = scene.Create("Screen");
  Chip* chip = pool.UseObject<Chip>(&screen);
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->GetNode().Parent(), &screen);
  pool.RecycleObject(*chip);
  EXPECT_EQ(pool.UseObject<Chip>(&screen), chip);

  // It carries a Chip like the pool's own objects, so the type alone does not make it belong; what
  // counts is whether the pool made it.
  Chip& stranger = screen.AddChild("Stranger").Add<Chip>();
  pool.RecycleObject(stranger);
  EXPECT_EQ(stranger.GetNode().Parent(), &screen) << "not one of its own: ignored";
  EXPECT_EQ(made, 3);
}

}  // namespace
