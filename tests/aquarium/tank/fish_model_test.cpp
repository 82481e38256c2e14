// A fish model draws the flanks the tank camera can see: one side when the
// fish swims across the view, both near head-on.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "aquarium/tank/fish_model.h"
#include "engine/gfx/atlas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

std::vector<gfx::MeshId> MeshesAt(FishModel& model, float yawDegrees) {
  model.GetNode().localRotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  std::vector<gfx::MeshDraw> draws;
  model.Collect(draws);
  std::vector<gfx::MeshId> ids;
  for (const gfx::MeshDraw& d : draws) ids.push_back(d.mesh);
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(FishModelFlanks, ASideOnFishDrawsOneFlankAndAHeadOnFishBoth) {
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  Scene scene;
  FishModel& model = scene.Create("Fish").Add<FishModel>();
  ASSERT_TRUE(model.Build("black_beauty"));
  // Yaw 90 turns the +x flank to face the camera, which looks along +z.
  std::vector<gfx::MeshId> nearSide = MeshesAt(model, 90.f), farSide = MeshesAt(model, -90.f);
  std::vector<gfx::MeshId> headOn = MeshesAt(model, 0.f), slanted = MeshesAt(model, 60.f);
  ASSERT_FALSE(nearSide.empty());
  EXPECT_EQ(nearSide.size(), farSide.size());
  std::vector<gfx::MeshId> shared;
  std::set_intersection(nearSide.begin(), nearSide.end(), farSide.begin(), farSide.end(),
                        std::back_inserter(shared));
  EXPECT_EQ(shared.size(), 1u) << "each side-on view draws the other face set round one solid core";
  std::vector<gfx::MeshId> both;
  std::set_union(nearSide.begin(), nearSide.end(), farSide.begin(), farSide.end(), std::back_inserter(both));
  EXPECT_EQ(headOn, both) << "seen head-on both flanks show at the edges";
  EXPECT_EQ(slanted, nearSide);
}

}  // namespace
