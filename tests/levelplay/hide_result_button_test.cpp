// Held down, the press-to-see button hides the panel it was given and its
// own backing; released, both come back.
#include "levelplay/hide_result_button.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace {

struct HideResultTest : UiFixture {};

TEST_F(HideResultTest, HoldingItShowsTheBoardUnderTheResult) {
  Node& result = Box(canvasNode, "Result", {0, 300}, {600, 400});
  HideResultButton& button = HideResultButton::Build(canvasNode, -500);
  button.SetResultUI(result);
  scene.Step();
  EXPECT_EQ(button.TapText->GetText(), "Long press  to show the game board");
  Press({0, -500});
  scene.Step();
  EXPECT_FALSE(result.ActiveSelf());
  EXPECT_FALSE(button.Bg->GetNode().ActiveSelf());
  input::Release();
  scene.Step();
  EXPECT_TRUE(result.ActiveSelf());
  EXPECT_TRUE(button.Bg->GetNode().ActiveSelf());
}

}  // namespace
