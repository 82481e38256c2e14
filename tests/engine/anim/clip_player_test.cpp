#include "engine/anim/clip_player.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace {

TEST(ClipPlayer, TracksDriveChildPathsLayeredWithSpeedLoopsAndSkins) {
  Scene scene;
  Node& rig = scene.Create("Fish");
  Node& tail = rig.AddChild("Body").AddChild("Tail");
  Image& fin = rig.AddChild("Fin").Add<Image>();
  ClipPlayer& player = rig.Add<ClipPlayer>();
  using P = ClipTrack::Property;
  player.AddClip({"swim",
                  1.f,
                  true,
                  {{"Body/Tail", P::Rotation, {0.f, 0.5f, 1.f}, {{-20, 0, 0}, {20, 0, 0}, {-20, 0, 0}}, {}},
                   {"Fin", P::Sprite, {0.f, 0.5f}, {}, {"fish/fin_a", "fish/fin_b"}}}});
  player.AddClip({"blink",
                  0.2f,
                  false,
                  {{"Body/Tail", P::Scale, {0.f, 0.2f}, {{1, 1, 1}, {2, 2, 2}}, {}},
                   {"Fin", P::Active, {0.f, 0.1f}, {{1, 0, 0}, {0, 0, 0}}, {}}}});
  player.Play("swim");
  EXPECT_NEAR(tail.EulerAngles().z, -20.f, 1e-3f);
  for (int i = 0; i < 15; ++i) scene.Step(1.f / 60);
  EXPECT_NEAR(tail.EulerAngles().z, 0.f, 0.5f);
  for (int i = 0; i < 15; ++i) scene.Step(1.f / 60);
  EXPECT_NEAR(tail.EulerAngles().z, 20.f, 0.5f);
  EXPECT_EQ(fin.SpriteKey(), "fish/fin_b");

  player.AddSkin("gold", {{"fish/fin_b", "fish/fin_gold"}});
  player.SetSkin("gold");
  EXPECT_EQ(fin.SpriteKey(), "fish/fin_gold");

  // The second track lays a one-shot over the first and stops at its end.
  player.SetSpeed(2.f);
  player.Play("blink", 1);
  for (int i = 0; i < 12; ++i) scene.Step(1.f / 60);
  EXPECT_FALSE(player.IsPlaying(1));
  EXPECT_EQ(tail.localScale, glm::vec3(2.f));
  EXPECT_FALSE(fin.GetNode().ActiveSelf());
  EXPECT_TRUE(player.IsPlaying(0));
  EXPECT_NEAR(player.Time(0), std::fmod(0.5f + 24.f / 60, 1.f), 1e-3f);  // loops, at double speed

  // States switch only on change; unknown clips leave the player as it was.
  float t = player.Time(0);
  player.SetState("swim");
  EXPECT_EQ(player.Time(0), t);
  player.Play("missing");
  EXPECT_EQ(player.Current(0), "swim");
}

TEST(ClipPlayer, PlaysOnceOnRequestEasesAndReturnsToTheSetUpPose) {
  Scene scene;
  Node& rig = scene.Create("Shell");
  Node& lid = rig.AddChild("Lid");
  lid.localPosition = {5.f, 7.f, 0.f};
  ClipPlayer& player = rig.Add<ClipPlayer>();
  using P = ClipTrack::Property;
  ClipTrack open{"Lid", P::Position, {0.f, 1.f}, {{0, 0, 0}, {0, 100, 0}}, {}, Ease::InQuad};
  player.AddClip({"open", 1.f, true, {open}});

  // Looping clip asked to play once: it holds its last key.
  player.Play("open", 0, false);
  for (int i = 0; i < 30; ++i) scene.Step(1.f / 60);
  EXPECT_NEAR(lid.localPosition.y, 25.f, 0.5f);  // eased: a quarter of the way at half time
  for (int i = 0; i < 40; ++i) scene.Step(1.f / 60);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FLOAT_EQ(lid.localPosition.y, 100.f);

  // Cleared tracks drive nothing; the set-up pose is the template's.
  player.Play("open");
  player.ClearTracks();
  EXPECT_FALSE(player.IsPlaying());
  lid.localPosition.y = 40.f;
  scene.Step(1.f / 60);
  EXPECT_FLOAT_EQ(lid.localPosition.y, 40.f);
  player.SetToSetupPose();
  EXPECT_EQ(lid.localPosition, glm::vec3(5.f, 7.f, 0.f));

  // A player that rested with nothing to play plays again when asked.
  for (int i = 0; i < 3; ++i) scene.Step(1.f / 60);
  player.Play("open", 0, false);
  for (int i = 0; i < 30; ++i) scene.Step(1.f / 60);
  EXPECT_NEAR(lid.localPosition.y, 25.f, 0.5f);
  EXPECT_TRUE(player.IsPlaying());
}

}  // namespace
