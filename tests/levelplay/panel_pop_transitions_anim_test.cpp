// The level transition's cover: "in" brings it from above the screen to
// cover it whole in its time, "out" takes it below, off the screen.
#include "levelplay/panel_pop_transitions_anim.h"

#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

TEST(LevelTransition, TheCurtainCoversTheScreenAfterInAndLeavesItAfterOut) {
  Scene scene;
  Node& root = scene.Create("Transition");
  PanelPopTransitionsAnim& panel = root.Add<PanelPopTransitionsAnim>();
  panel.Build(root);
  ClipPlayer& rig = *panel.TransitionsAnim;
  Node& curtain = *rig.GetNode().Find("Curtain");
  float height = ui::CanvasSize().y;
  ASSERT_TRUE(rig.HasClip(PanelPopTransitionsAnim::KeyIn) && rig.HasClip(PanelPopTransitionsAnim::KeyOut));
  EXPECT_GE(curtain.localPosition.y, height);
  rig.Play(PanelPopTransitionsAnim::KeyIn, 0);
  rig.OnFrame(PanelPopTransitionsAnim::kInSeconds * 0.5f);
  float half = curtain.localPosition.y;
  EXPECT_GT(half, 0.f);
  EXPECT_LT(half, height);
  rig.OnFrame(PanelPopTransitionsAnim::kInSeconds * 0.5f + 0.01f);
  EXPECT_NEAR(curtain.localPosition.y, 0.f, 1e-3f);
  rig.Play(PanelPopTransitionsAnim::KeyOut, 1);
  rig.OnFrame(PanelPopTransitionsAnim::kOutSeconds + 0.01f);
  EXPECT_LE(curtain.localPosition.y, -height);
}
