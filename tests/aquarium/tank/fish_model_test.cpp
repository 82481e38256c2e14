// A fish model draws the flank the tank camera can see, and a fish that
// swims toward the camera or away is drawn turned to show a flank.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "aquarium/core/aquarium_manager.h"
#include "aquarium/effects/effect_material.h"
#include "aquarium/tank/fish_model.h"
#include "engine/core/log.h"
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

TEST(FishModelFlanks, EveryHeadingShowsOneFlankAroundTheCoreNeverTheBareFront) {
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  Scene scene;
  FishModel& model = scene.Create("Fish").Add<FishModel>();
  ASSERT_TRUE(model.Build("black_beauty"));
  // Yaw 90 turns the +x flank to face the camera, which looks along +z.
  std::vector<gfx::MeshId> nearSide = MeshesAt(model, 90.f), farSide = MeshesAt(model, -90.f);
  ASSERT_FALSE(nearSide.empty());
  EXPECT_EQ(nearSide.size(), farSide.size());
  std::vector<gfx::MeshId> shared;
  std::set_intersection(nearSide.begin(), nearSide.end(), farSide.begin(), farSide.end(),
                        std::back_inserter(shared));
  EXPECT_EQ(shared.size(), 1u) << "each side-on view draws the other face set round one solid core";
  EXPECT_EQ(MeshesAt(model, 60.f), nearSide);
  // Head-on it is drawn turned to show the near flank; just past, the far one.
  EXPECT_EQ(MeshesAt(model, 0.f), nearSide);
  EXPECT_EQ(MeshesAt(model, -5.f), farSide);
  EXPECT_EQ(MeshesAt(model, 175.f), nearSide) << "tail-on too";
  EXPECT_EQ(MeshesAt(model, -175.f), farSide);
  for (float yaw = -180.f; yaw < 180.f; yaw += 7.5f) {
    model.GetNode().localRotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    glm::vec3 flank = glm::normalize(glm::mat3(model.DrawnMatrix()) * glm::vec3(1, 0, 0));
    EXPECT_GE(std::abs(flank.z), 0.499f) << "yaw " << yaw << ": drawn no more than 60 degrees from side-on";
    glm::vec3 heading = glm::mat3(model.DrawnMatrix()) * glm::vec3(0, 0, 1);
    glm::vec3 swims = model.GetNode().localRotation * glm::vec3(0, 0, 1);
    EXPECT_GE(heading.x * swims.x, 0.f) << "yaw " << yaw << ": its nose points the way it swims across";
  }
}

// The drawn matrices of a model's parts, which the swim sways.
std::vector<glm::mat4> Pose(const FishModel& model) {
  std::vector<gfx::MeshDraw> draws;
  model.Collect(draws);
  std::vector<glm::mat4> out;
  for (const gfx::MeshDraw& d : draws) out.push_back(d.model);
  return out;
}

// A fish list's models: placed and sized from the catalogue row, grey and
// still while locked, swimming when unlocked and asked to; the list's
// container is emptied in one call.
TEST(FishListModels, LoadedFromTheCatalogueAndDestroyedWithTheirContainer) {
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  Scene scene;
  Node& content = scene.Create("Content");
  AquariumManager& aquarium = AquariumManager::Instance();
  FishModel* open = aquarium.LoadFishModel(content, 14, true, true, 0.5f, true);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->GetNode().Parent(), &content);
  EXPECT_EQ(open->GetNode().localPosition, glm::vec3(-15.f, -20.f, -100.f));  // row (-30, -40, -200)
  EXPECT_EQ(open->GetNode().localScale, glm::vec3(100.f));                    // row 200
  glm::vec3 side = open->GetNode().localRotation * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::degrees(std::atan2(side.x, side.z)), 130.f, 0.01f);
  const EffectMaterial* material = open->GetNode().Get<EffectMaterial>();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetFloat("_Stencil"), 1.f);
  EXPECT_EQ(material->GetFloat("_Toggle"), 0.f);
  EXPECT_EQ(material->GetVector("_Color"), glm::vec4(1.f));
  EXPECT_EQ(open->Tint(), glm::vec4(1.f));

  FishModel* locked = aquarium.LoadFishModel(content, 14, false, false, 1.f, true);
  ASSERT_NE(locked, nullptr);
  material = locked->GetNode().Get<EffectMaterial>();
  EXPECT_EQ(material->GetFloat("_Stencil"), 0.f);
  EXPECT_EQ(material->GetFloat("_Toggle"), 1.f);
  EXPECT_NEAR(locked->Tint().r, 90 / 255.f, 1e-6f);
  EXPECT_EQ(locked->Tint(), material->GetVector("_Color"));
  std::vector<glm::mat4> openBefore = Pose(*open), lockedBefore = Pose(*locked);
  for (int i = 0; i < 20; ++i) scene.Step();
  EXPECT_NE(Pose(*open), openBefore) << "an unlocked fish swims";
  EXPECT_EQ(Pose(*locked), lockedBefore) << "a locked fish keeps still";

  int64_t errors = logging::GetCounters().errors;
  EXPECT_EQ(aquarium.LoadFishModel(content, 9999, false, true, 1.f, true), nullptr);
  EXPECT_EQ(logging::GetCounters().errors, errors + 1);
  AquariumManager::DestroyFish(content);
  scene.Step();
  EXPECT_TRUE(content.Children().empty());
}

}  // namespace
