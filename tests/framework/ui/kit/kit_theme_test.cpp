// A hard level's look: the kit's frame, ribbon, close button, insets and
// main-action buttons switch, pressed looks and word edges with them, and
// switch back; other parts keep their look.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/press_look.h"

namespace {

// The path is relative to root, and the node it names must exist and carry an Image.
std::string SpriteOf(Node& root, std::string_view path) { return root.Find(path)->Get<Image>()->SpriteKey(); }

TEST(KitTheme, HardSwitchesTheDialogsPartsAndBack) {
  Scene scene;
  Node& root = scene.Create("Dialog");
  auto frame = kit::Dialog(root, {.title = "Level 20", .height = 900});
  kit::Inset(*frame.body, "Goals");
  // No style is given, so this button takes the green main-action look, the one that the theme
  // turns violet. The red button below is the control that must not change.
  kit::Button(*frame.body, "BtnPlay", {.label = "Play"});
  kit::Button(*frame.body, "BtnQuit", {.label = "Quit", .style = kit::Style::Red});

  // Called once on the root after the parts are built; it reaches those nested in the body as
  // well.
  kit::SetTheme(root, kit::Theme::Hard);
  EXPECT_EQ(SpriteOf(root, "Content/Frame"), "kit/frame_hard");
  EXPECT_EQ(SpriteOf(root, "Content/Ribbon"), "kit/ribbon_hard");
  EXPECT_EQ(SpriteOf(root, "Content/BtnClose"), "kit/close_hard");
  EXPECT_EQ(SpriteOf(root, "Content/Body/Goals"), "kit/inset_hard");
  EXPECT_EQ(SpriteOf(root, "Content/Body/BtnPlay"), "kit/button_violet");
  EXPECT_EQ(root.Find("Content/Body/BtnPlay")->Get<kit::PressLook>()->pressedSprite,
            "kit/button_violet_pressed");
  EXPECT_EQ(root.Find("Content/BtnClose")->Get<kit::PressLook>()->pressedSprite, "kit/close_hard_pressed");
  EXPECT_EQ(frame.title->OutlineColor(), kit::look::RibbonOutline(kit::Theme::Hard));
  EXPECT_EQ(SpriteOf(root, "Content/Body/BtnQuit"), "kit/button_red");

  kit::SetTheme(root, kit::Theme::Normal);
  EXPECT_EQ(SpriteOf(root, "Content/Frame"), "kit/frame");
  EXPECT_EQ(SpriteOf(root, "Content/Body/BtnPlay"), "kit/button_green");
  // PressLook keeps its own name for the resting sprite, apart from the one on the Image. Both
  // have to follow the theme, or the button's face and its press states would belong to different
  // looks.
  EXPECT_EQ(root.Find("Content/Body/BtnPlay")->Get<kit::PressLook>()->normalSprite, "kit/button_green");
  EXPECT_EQ(frame.title->OutlineColor(), kit::look::RibbonOutline(kit::Theme::Normal));
}

}  // namespace
