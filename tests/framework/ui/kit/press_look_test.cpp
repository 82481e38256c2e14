// A kit button under the finger: its face takes the sunk sprite a shade
// darker, and its label and the icons riding on it sink; all comes back on
// release. A nearly square blue or violet button takes the square art.
#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/press_look.h"

namespace {

struct PressLookTest : UiFixture {};

TEST_F(PressLookTest, TheFaceSinksWithItsLabelAndIconsWhilePressed) {
  Ref<ButtonTouchEffect> touch =
      kit::Button(canvasNode, "BtnHint", {.label = "II", .style = kit::Style::Blue, .size = {200, 200}});
  Node& node = touch->GetNode();
  Image& face = *node.Get<Image>();
  Node& caption = *node.Find("Caption");
  Image& icon = kit::Icon(node, "icons/prop_100", {.size = 150});
  node.Get<kit::PressLook>()->Ride(icon.GetNode());
  EXPECT_EQ(face.SpriteKey(), "kit/button_square_blue");
  float captionY = caption.localPosition.y, iconY = icon.GetNode().localPosition.y;
  glm::vec4 color = face.Color();

  Press({0, 0});
  scene.Step();
  EXPECT_EQ(face.SpriteKey(), "kit/button_square_blue_pressed");
  EXPECT_LT(face.Color().r, color.r);
  EXPECT_EQ(face.Color().a, color.a);
  EXPECT_LT(caption.localPosition.y, captionY);
  EXPECT_FLOAT_EQ(icon.GetNode().localPosition.y - iconY, caption.localPosition.y - captionY);

  input::Release();
  scene.Step();
  EXPECT_EQ(face.SpriteKey(), "kit/button_square_blue");
  EXPECT_EQ(face.Color(), color);
  EXPECT_FLOAT_EQ(caption.localPosition.y, captionY);
  EXPECT_FLOAT_EQ(icon.GetNode().localPosition.y, iconY);
}

TEST_F(PressLookTest, OnlyNearlySquareBlueAndVioletButtonsTakeTheSquareArt) {
  struct Case {
    kit::Style style;
    glm::vec2 size;
    const char* sprite;
  };
  for (Case c : {Case{kit::Style::Blue, {170, 170}, "kit/button_square_blue"},
                 Case{kit::Style::Blue, {420, 150}, "kit/button_blue"},
                 Case{kit::Style::Violet, {170, 170}, "kit/button_square_violet"},
                 Case{kit::Style::Violet, {420, 150}, "kit/button_violet"},
                 Case{kit::Style::Green, {200, 200}, "kit/button_green"}})
    EXPECT_EQ(kit::look::ButtonSprite(c.style, c.size), c.sprite) << c.size.x << "x" << c.size.y;
}

}  // namespace
