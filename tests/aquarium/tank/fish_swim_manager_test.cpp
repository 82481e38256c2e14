// The tank's first seconds and its crowd: where a whole spawn puts the fish,
// how wandering fish give way to each other, and the background pictures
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

// The home tank's box: a shallow slab between the button columns.
constexpr FishSwimManager::FishArea kArea{{-3.3f, 0.2f, -1.5f}, {3.3f, 5.8f, 1.5f}};
constexpr int kFish = 6;

std::vector<UserFishInfo> Owned(int n) {
  std::vector<UserFishInfo> owned(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    owned[static_cast<size_t>(i)].m_Id = 500 + i;  // no records: none is an ease fish
  return owned;
}

// Which band of n between lo and hi the value lies in.
int BandOf(float v, float lo, float hi, int n) {
  return std::clamp(static_cast<int>((v - lo) / (hi - lo) * n), 0, n - 1);
}

TEST(FishSpawn, FishTakeTheWallsInTurnAndShareHeightsAndDepthsInBands) {
  Scene scene;
  FishSwimManager& tank = scene.Create("Tank").Add<FishSwimManager>();
  tank.m_FishArea = kArea;
  bool leftFirst = false, rightFirst = false;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::SeedShared(seed);
    std::vector<glm::vec3> born = tank.SpawnPositions(Owned(kFish));
    ASSERT_EQ(born.size(), static_cast<size_t>(kFish));
    std::vector<int> rows, layers;
    for (size_t i = 0; i < born.size(); ++i) {
      glm::vec3 p = born[i];
      ASSERT_TRUE(p.x == kArea.m_Min.x || p.x == kArea.m_Max.x) << "every fish starts on a wall";
      if (i > 0) EXPECT_NE(p.x, born[i - 1].x) << "the walls take turns";
      ASSERT_GE(p.y, kArea.m_Min.y);
      ASSERT_LE(p.y, kArea.m_Max.y);
      rows.push_back(BandOf(p.y, kArea.m_Min.y, kArea.m_Max.y, kFish));
      layers.push_back(BandOf(p.z, kArea.m_Min.z, kArea.m_Max.z, kFish));
    }
    float lowestLeft = kArea.m_Max.y, highestRight = kArea.m_Min.y;
    for (glm::vec3 p : born)
      (p.x == kArea.m_Min.x ? lowestLeft : highestRight) =
          p.x == kArea.m_Min.x ? std::min(lowestLeft, p.y) : std::max(highestRight, p.y);
    EXPECT_GT(lowestLeft, highestRight)
        << "the climbing left wall starts above the sinking right, seed " << seed;
    std::sort(rows.begin(), rows.end());
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end())
        << "no two fish share a height band, seed " << seed;
    EXPECT_EQ(std::unique(layers.begin(), layers.end()), layers.end()) << "nor a depth band, seed " << seed;
    (born[0].x == kArea.m_Min.x ? leftFirst : rightFirst) = true;
  }
  EXPECT_TRUE(leftFirst && rightFirst) << "either wall may open the spawn";
  EXPECT_TRUE(tank.SpawnPositions({}).empty());
}

class Crowd : public ::testing::Test {
 protected:
  NewFishEntity& Fish(int id, glm::vec3 at) {
    Node& node = scene.Create("Fish");
    node.localPosition = at;  // no model: radius 1 at scale 1
    NewFishEntity& fish = node.Add<NewFishEntity>();
    fish.m_FishInfoId = id;
    tank.AddFishData(fish, id);
    return fish;
  }
  Scene scene;
  FishSwimManager& tank = scene.Create("Tank").Add<FishSwimManager>();
};

TEST_F(Crowd, OverlappingFishArePushedApartAndClearOnesAreLeftAlone) {
  NewFishEntity& low = Fish(1, {0.f, 0.f, 0.f});
  NewFishEntity& high = Fish(2, {0.6f, 0.3f, -1.f});
  NewFishEntity& alone = Fish(3, {0.f, 4.f, 0.f});
  NewFishEntity& far = Fish(4, {3.5f, 0.f, 0.f});
  glm::vec3 down = tank.Crowding(low), up = tank.Crowding(high);
  EXPECT_LT(down.y, 0.f);
  EXPECT_LT(down.x, 0.f);
  EXPECT_GT(up.y, 0.f);
  EXPECT_FLOAT_EQ(up.x, -down.x) << "the two give way alike";
  EXPECT_FLOAT_EQ(up.y, -down.y);
  EXPECT_EQ(down.z, 0.f) << "the push keeps to the screen's plane";
  EXPECT_EQ(tank.Crowding(alone), glm::vec3(0.f)) << "well above the others is clear";
  EXPECT_EQ(tank.Crowding(far), glm::vec3(0.f)) << "a length and more to the side is clear";

  // Fish on one spot (one behind the other) part up and down; the deeper
  // overlap pushes harder.
  NewFishEntity& front = Fish(5, {-6.f, 0.f, 0.f});
  NewFishEntity& back = Fish(6, {-6.f, 0.f, 1.f});
  glm::vec3 a = tank.Crowding(front), b = tank.Crowding(back);
  EXPECT_GT(a.y, 0.f);
  EXPECT_EQ(a.x, 0.f);
  EXPECT_FLOAT_EQ(a.y, -b.y);
  EXPECT_GT(glm::length(a), glm::length(up));

  // The drift that goes with the push stops at the box's edge.
  tank.m_FishArea = {{-9.f, -1.f, -1.f}, {9.f, 0.f, 1.f}};
  glm::vec3 before = front.Position();
  tank.GiveWay(front, a, 0.1f);
  EXPECT_EQ(front.Position(), before) << "at the top already: no drift up";
  tank.m_FishArea = {{-9.f, -1.f, -1.f}, {9.f, 5.f, 1.f}};
  before = high.Position();
  tank.GiveWay(high, up, 0.1f);
  EXPECT_GT(high.Position().y, before.y);
  EXPECT_GT(high.Position().x, before.x);
  EXPECT_EQ(high.Position().z, before.z);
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
