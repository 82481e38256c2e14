// A hard level's pause button wears the violet square art, pressed look
// included, and a normal level's the blue.
#include "levelplay/level_theme.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

namespace {

struct LevelThemeTest : UiFixture {};

TEST_F(LevelThemeTest, ThePauseButtonTurnsVioletOnAHardLevelAndBack) {
  Ref<ButtonTouchEffect> pause =
      kit::Button(canvasNode, "MenuBtn", {.label = "II", .style = kit::Style::Blue, .size = {170, 170}});
  Node& node = pause->GetNode();
  Image& face = *node.Get<Image>();
  ShowPauseTheme(node, true);
  EXPECT_EQ(face.SpriteKey(), "kit/button_square_violet");
  Press({0, 0});
  scene.Step();
  EXPECT_EQ(face.SpriteKey(), "kit/button_square_violet_pressed");
  input::Release();
  scene.Step();
  EXPECT_EQ(face.SpriteKey(), "kit/button_square_violet");
  ShowPauseTheme(node, false);
  EXPECT_EQ(face.SpriteKey(), "kit/button_square_blue");
}

}  // namespace
