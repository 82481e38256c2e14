// The tank's own rules: the depth look of a fish, the throw slots of the
// pick-ups, the decoration camera's limits and a decoration's touch.
#include <gtest/gtest.h>

#include "aquarium/core/fish_track_ui.h"
#include "aquarium/tank/decoration_camera_move.h"
#include "aquarium/tank/decoration_entity.h"
#include "aquarium/tank/new_fish_entity.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"

namespace {

// Depth scale falls linearly with z: scale * (1 - z / 15 * 0.4). At scale 1, z = 5 gives about
// 0.867 and z = -15 gives 1.4, so a lower z means a larger fish.
TEST(TankDepth, ScaleGrowsTowardTheCameraAndTintDarkensBehind) {
  struct Row {
    float z, scale;
  };
  // The overlay reads the plain depth scale (scale 1); the fish wear it at 0.8.
  for (Row r : {Row{0.f, 1.f}, Row{5.f, 1.f - 5.f / 15.f * 0.4f}, Row{-15.f, 1.4f}, Row{15.f, 0.6f}})
    EXPECT_FLOAT_EQ(NewFishEntity::GetScale(r.z, 1.f), r.scale) << r.z;
  // The base scale multiplies the depth factor: 0.8 * 1.4 = 1.12.
  EXPECT_FLOAT_EQ(NewFishEntity::GetScale(-15.f, 0.8f), 1.12f);

  Scene scene;
  Node& node = scene.Create("Fish");
  NewFishEntity& fish = node.Add<NewFishEntity>();
  // Depth 5 is one of the rows above, so one step must leave the node at 0.8 * 0.867, about 0.693,
  // in place of its default scale.
  node.localPosition = {0.f, 1.f, 5.f};
  scene.Step();
  EXPECT_FLOAT_EQ(node.localScale.x, 0.8f * (1.f - 5.f / 15.f * 0.4f)) << "every frame overrides the scale";
  EXPECT_EQ(fish.State(), NewFishEntity::FishState::None) << "a fish not yet spawned stays put";
  EXPECT_EQ(node.localPosition, glm::vec3(0.f, 1.f, 5.f));
}

TEST(ThrowSlots, StepShortensWithTheNumberThrownAndTheCornerIsKeptClear) {
  struct Row {
    size_t count;
    float step;
  };
  // The rows sit on both sides of each change: 10 thrown still step 0.12 and 11 step 0.08; 20 keep
  // 0.08 and 21 drop to 0.06.
  for (Row r : {Row{1, 0.12f}, Row{10, 0.12f}, Row{11, 0.08f}, Row{20, 0.08f}, Row{21, 0.06f}})
    EXPECT_FLOAT_EQ(FishTrackUI::ThrowStep(r.count), r.step) << r.count;
  // Overlap is strict on both axes.
  EXPECT_TRUE(FishTrackUI::IsOverlap({0, 0, 0}, {9, 9, 0}, 10, 10));
  // An offset equal to the full width only touches. The next case repeats this on y with a
  // negative offset, so the order of the two points doesn't matter.
  EXPECT_FALSE(FishTrackUI::IsOverlap({0, 0, 0}, {10, 0, 0}, 10, 10));
  EXPECT_FALSE(FishTrackUI::IsOverlap({0, 0, 0}, {0, -10, 0}, 10, 10));
  // The bottom-right corner holds the scenes button.
  EXPECT_TRUE(FishTrackUI::IsRightBtn({191, 29, 0}));
  // Both limits are strict: x must be over 190 and y under 30, so moving one unit from (191, 29)
  // on either axis leaves the corner.
  EXPECT_FALSE(FishTrackUI::IsRightBtn({190, 29, 0}));
  EXPECT_FALSE(FishTrackUI::IsRightBtn({191, 30, 0}));
}

class DecorationCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    // Prefs are shared by the whole process, so a value saved by one test would otherwise reach
    // the next. Clear them before the first step starts the camera.
    Prefs::Shared().DeleteAll();
    camera.Camera3D = Ref<Node>(&rig);
    camera._fishFlockView = Ref<Node>(&view);
    view.localPosition = {0.f, 2.f, 3.f};
    for (float x : {0.f, 20.f, 40.f}) {
      Node& centre = scene.Create("Centre");
      centre.localPosition.x = x;
      camera._centerAreaTrans.emplace_back(&centre);
    }
  }
  // The level lives in a singleton and outlasts the fixture, so a test whose limits depend on it
  // has to set it first.
  void Level(int level) { LevelManager::Instance().GetPlayerData().PlayerLevel = level; }
  // Edge markers placed so that the world bound they give is plain to read.
  void Edges(std::initializer_list<float> xs) {
    for (float x : xs) {
      Node& edge = scene.Create("Edge");
      edge.localPosition.x = x;
      camera._edgeAreaTrans.emplace_back(&edge);
    }
  }
  // The scene must stay declared before the references below, as members are initialised in
  // declaration order and each is created from it.
  Scene scene;
  Node& rig = scene.Create("Rig");
  Node& view = scene.Create("FishView");
  DecorationCameraMove& camera = rig.Add<DecorationCameraMove>();
};

TEST_F(DecorationCamera, TheEdgeFollowsThePlayerLevel) {
  // The level picks the marker: the first up to 24, the second from 25 to 60, the third from 61.
  // Half a screen is 5.5 units, so the marker at 30 gives 24.5.
  Edges({10.f, 30.f, 50.f});
  struct Row {
    int level;
    float maxX;
  };
  // The bound is the edge marker less half a screen of world (11 units wide).
  for (Row r : {Row{24, 4.5f}, Row{25, 24.5f}, Row{60, 24.5f}, Row{61, 44.5f}}) {
    Level(r.level);
    camera.SetMaxX();
    EXPECT_NEAR(camera._maxX, r.maxX, 1e-4f) << r.level;
  }
}

TEST_F(DecorationCamera, GlidesClampToTheLimitsAndUnknownAreasAreIgnored) {
  Edges({10.f, 30.f, 50.f});
  Level(30);
  scene.Step();  // start: limits from the markers
  EXPECT_FLOAT_EQ(camera._minX, 0.f);
  EXPECT_NEAR(camera._maxX, 24.5f, 1e-4f);
  // Set after the step, since starting the camera writes the limits and would overwrite it. Area
  // 1's centre is at 0, so the glide has to stop at 5.
  camera._minX = 5.f;  // a start marker right of area 1's centre
  camera.MoveToDecoration(1);
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_NEAR(rig.WorldPosition().x, 5.f, 1e-3f);
  EXPECT_NEAR(view.WorldPosition().x, 5.f, 1e-3f);
  EXPECT_EQ(view.WorldPosition().y, 2.f) << "only x moves";
  // Area 3's centre at 40 lies past the right limit, so the glide ends at 24.5. Area 9 has no
  // centre among the three, and the rig stays there.
  camera.MoveToDecoration(3);
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_NEAR(rig.WorldPosition().x, 24.5f, 1e-3f);
  camera.MoveToDecoration(9);
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_NEAR(rig.WorldPosition().x, 24.5f, 1e-3f);
}

TEST_F(DecorationCamera, WithNoStoredPositionTheViewStartsAtZeroAndTheNearestAreaIsSaved) {
  // Both nodes begin off zero, so reading zero later proves that the delayed start moved them.
  rig.localPosition.x = 3.f, view.localPosition.x = 7.f;
  for (int i = 0; i < 6; ++i) scene.Step();  // past the 0.05 s delay
  EXPECT_EQ(rig.WorldPosition().x, 0.f);
  EXPECT_EQ(view.WorldPosition().x, 0.f);
  // 29 is 9 from the centre at 20 and 11 from the one at 40, so area 2 wins. What is saved is that
  // centre's x, not the rig's own.
  rig.localPosition.x = 29.f;
  camera.SetScenePos();
  EXPECT_EQ(camera.MapAreaID(), 2);
  EXPECT_EQ(StatusManager::PlayerScenePosData()->ScenePosX, 20.f);
}

TEST(DecorationActor, ATouchDuringTheTouchChangesNothingThenTheIdleLoopReturns) {
  Scene scene;
  DecorationEntity& deco = scene.Create("Coral").Add<DecorationEntity>();
  deco._skeletonAnimation.durations = {{"ruchang", 0.5f}, {"dianji", 0.25f}, {"daiji", 2.f}};
  scene.Step();
  deco.OnTouch();
  EXPECT_EQ(deco.AniState(), DecorationEntity::DecorationAniState::Touch);
  // The touch clip plays on track 1 with track 0 emptied; the idle loop later does the reverse, so
  // the two never play together.
  EXPECT_EQ(deco._skeletonAnimation.tracks[1].name, "dianji");
  EXPECT_TRUE(deco._skeletonAnimation.tracks[0].name.empty());
  for (int i = 0; i < 10; ++i) scene.Step();
  deco.OnTouch();  // ignored: it doesn't restart the clip's time
  // At 1/60 s a step, 18 steps make 0.3 s and outlast the 0.25 s clip. Had the second touch
  // restarted it, these 8 would cover only 0.13 s and the state would still be Touch.
  for (int i = 0; i < 8; ++i) scene.Step();
  EXPECT_EQ(deco.AniState(), DecorationEntity::DecorationAniState::Loop);
  EXPECT_EQ(deco._skeletonAnimation.tracks[0].name, "daiji");
  EXPECT_TRUE(deco._skeletonAnimation.tracks[0].loop);
  EXPECT_TRUE(deco._skeletonAnimation.tracks[1].name.empty());
}

TEST(DecorationActor, AppearPassesThroughTheTouchToTheLoop) {
  Scene scene;
  DecorationEntity& deco = scene.Create("Shell").Add<DecorationEntity>();
  // The idle clip has no duration here, yet the loop must still start on it.
  deco._skeletonAnimation.durations = {{"ruchang", 0.5f}, {"dianji", 0.25f}};
  deco.PlayAppear();
  EXPECT_EQ(deco._skeletonAnimation.tracks[0].name, "ruchang");
  EXPECT_EQ(deco.AniState(), DecorationEntity::DecorationAniState::None);
  // At 1/60 s a step, 33 steps pass the 0.5 s appear clip but end well inside the touch clip that
  // follows; 16 more pass its 0.25 s.
  for (int i = 0; i < 33; ++i) scene.Step();
  EXPECT_EQ(deco.AniState(), DecorationEntity::DecorationAniState::Touch);
  for (int i = 0; i < 16; ++i) scene.Step();
  EXPECT_EQ(deco.AniState(), DecorationEntity::DecorationAniState::Loop);
  EXPECT_EQ(deco._skeletonAnimation.tracks[0].name, "daiji");
}

}  // namespace
