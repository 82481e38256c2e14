#pragma once
// A scene with one screen canvas, a 1080x1920 screen (so a canvas point is
// the screen pixel moved to the centre, y up) and taps in canvas points.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"

struct UiFixture : ::testing::Test {
  Scene scene;
  Node& canvasNode = scene.Create("Canvas");
  Canvas& canvas = canvasNode.Add<Canvas>();
  int64_t exceptionsBefore = logging::GetCounters().exceptions;

  UiFixture() {
    input::SetScreenSize({1080, 1920});
    input::SetDragThreshold(0);
  }
  void TearDown() override {
    input::Release();
    EXPECT_EQ(logging::GetCounters().exceptions, exceptionsBefore);
  }

  static glm::vec2 Px(glm::vec2 canvasPos) { return input::CanvasToScreen(canvasPos); }
  void Press(glm::vec2 c) { input::Press(Px(c)); }
  void Move(glm::vec2 c) { input::Move(Px(c)); }
  void Tap(glm::vec2 c) {
    Press(c);
    input::Release();
  }
  // A box of `size` centred at `at` under `parent`.
  Node& Box(Node& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    Node& n = parent.AddChild(name);
    n.SetAnchoredPosition(at);
    n.SetSize(size);
    n.Add<Image>();
    return n;
  }
};
