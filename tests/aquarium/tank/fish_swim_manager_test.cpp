// The tank's targets: where a spawn puts a fish, how a new target keeps
// its cone and a way clear of the other fish, and the background pictures
// the backgrounds dialog finds.
#include <gtest/gtest.h>

#include <algorithm>

#include "aquarium/tank/fish_swim_manager.h"
#include "aquarium/tank/main_bg.h"
#include "aquarium/tank/new_fish_entity.h"
#include "engine/core/random.h"
#include "engine/gfx/atlas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/media/assets_manager.h"

namespace {

constexpr FishSwimManager::FishArea kArea{{-6.f, -1.f, -1.5f}, {6.f, 6.f, 1.5f}};

class Tank : public ::testing::Test {
 protected:
  void SetUp() override { tank.m_FishArea = kArea; }
  NewFishEntity& Fish(int id, glm::vec3 at) {
    Node& node = scene.Create("Fish");
    node.localPosition = at;  // no model: half size 1 x 0.5 at scale 1
    NewFishEntity& fish = node.Add<NewFishEntity>();
    fish.m_FishInfoId = id;  // no record: never an ease fish
    tank.AddFishData(fish, id);
    return fish;
  }
  Scene scene;
  FishSwimManager& tank = scene.Create("Tank").Add<FishSwimManager>();
};

TEST_F(Tank, ASpawnStartsOnEitherWallAtAnyHeight) {
  bool left = false, right = false;
  float low = kArea.m_Max.y, high = kArea.m_Min.y;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Random::SeedShared(seed);
    glm::vec3 p = tank.GetRandomPos(nullptr, 1, 1.f);
    ASSERT_TRUE(p.x == kArea.m_Min.x || p.x == kArea.m_Max.x) << "every fish starts on a wall";
    (p.x == kArea.m_Min.x ? left : right) = true;
    ASSERT_GE(p.y, kArea.m_Min.y);
    ASSERT_LE(p.y, kArea.m_Max.y);
    ASSERT_GE(p.z, kArea.m_Min.z);
    ASSERT_LE(p.z, kArea.m_Max.z);
    low = std::min(low, p.y), high = std::max(high, p.y);
  }
  EXPECT_TRUE(left && right);
  EXPECT_LT(low, 1.f);
  EXPECT_GT(high, 4.f) << "heights are drawn over the whole box";
}

// A new target keeps the cones of the swim rule and a way that meets no
// other fish on its own way; with no room anywhere the loop's last draw is
// taken. Bodies without a model are 2 x 1 at scale 1.
TEST_F(Tank, ANewTargetKeepsItsConeAndAWayThatMeetsNoOtherFish) {
  NewFishEntity& fish = Fish(1, {-4.f, 2.f, 0.f});
  NewFishEntity& other = Fish(2, {4.f, 2.f, 0.f});
  auto swim = [](NewFishEntity& f, glm::vec3 to) {
    f.m_FishState = NewFishEntity::FishState::Wandering;
    f.m_TargetPosition = to;
    f.m_WanderRemainTime = f.m_RemainTime = 7.5f;
  };
  swim(other, {-4.f, 2.f, 0.f});  // straight at the fish
  EXPECT_FALSE(tank.HasRoom(fish, {3.f, 2.5f, 0.f})) << "the two would meet head-on";
  EXPECT_FALSE(tank.HasRoom(fish, {-5.f, 1.5f, 0.f})) << "the other arrives where the fish waits";
  EXPECT_TRUE(tank.HasRoom(fish, {-5.5f, -0.5f, 0.f})) << "down and out of its way";
  swim(other, {4.f, 5.f, 0.f});  // away up
  EXPECT_TRUE(tank.HasRoom(fish, {3.f, 2.5f, 0.f})) << "the other has climbed out of the way";

  // Two fish on one spot may part, but not swim on together.
  NewFishEntity& twin = Fish(3, {-4.3f, 2.2f, 0.f});
  swim(twin, {-5.8f, 5.f, 0.f});
  EXPECT_TRUE(tank.HasRoom(fish, {-5.5f, -0.5f, 0.f}));
  EXPECT_FALSE(tank.HasRoom(fish, {-5.8f, 4.6f, 0.f}));
  EXPECT_FALSE(tank.BornClear(fish));
  EXPECT_TRUE(tank.BornClear(other));

  other.GetNode().localPosition = {4.f, -5.f, 0.f}, swim(other, {4.f, -5.f, 0.f});
  twin.GetNode().localPosition = {4.f, 9.f, 0.f}, swim(twin, {4.f, 9.f, 0.f});
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::SeedShared(seed);
    glm::vec3 t = tank.GetRandomPos(&fish, 1, 1.f);
    float angle = FishSwimManager::GetAngle(t, fish.Position());
    EXPECT_TRUE((angle >= 0 && angle <= 40) || angle <= -140) << angle;
    EXPECT_TRUE(tank.HasRoom(fish, t)) << "seed " << seed;
  }

  // A box too small for two: the 2001st draw is taken unchecked.
  tank.m_FishArea = {{-1.f, 0.f, 0.f}, {1.f, 0.5f, 0.f}};
  other.GetNode().localPosition = {0.f, 0.25f, 0.f}, swim(other, {0.f, 0.25f, 0.f});
  fish.GetNode().localPosition = {5.f, 5.f, 0.f};
  glm::vec3 t = tank.GetRandomPos(&fish, 1, 1.f);
  EXPECT_LE(std::abs(t.x), 1.f);
  EXPECT_FALSE(tank.HasRoom(fish, t));
}

// The dialog's preview is a small copy of the very scene that the tank draws.
TEST(BackgroundPictures, EveryBackgroundHasASmallPreviewOfTheTanksPicture) {
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  AssetsManager& assets = AssetsManager::Instance();
  for (int id = 0; id < 6; ++id) {
    const gfx::Sprite* preview = assets.GetBgSprite(id);
    const gfx::Sprite* scene = gfx::FindSprite(MainBg::SpriteOf(id));
    ASSERT_NE(preview, nullptr) << id;
    ASSERT_NE(scene, nullptr) << id;
    std::string name = MainBg::SpriteOf(id).substr(MainBg::SpriteOf(id).find('/'));
    EXPECT_EQ(preview, gfx::FindSprite("bg_thumb" + name)) << "the picture the tank draws";
    EXPECT_NE(preview, scene) << "a small copy, not the full picture";
  }
  EXPECT_EQ(assets.GetBgSprite(6), nullptr);
}

}  // namespace
