/*
 * Checks how the dragged element's scale and the canvas plane distance follow its height on
 * screen. The scale is a base, changed in steps, plus a share that depends on y; dragging moves
 * the element and then applies the same rule. Tests set the position by hand and call SetScale, or
 * send pointer events.
 */
#include "tools/editor/drag_handler.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace {

struct Drag : ::testing::Test {
  Scene scene;
  Node* element = nullptr;
  tools::DragHandler* drag = nullptr;
  Canvas* canvas = nullptr;

  void SetUp() override {
    // Set before the canvas is added; y then runs from -960 at the bottom to 960 at the top.
    input::SetScreenSize({1080, 1920});  // a canvas 1920 high
    Node& screen = scene.Root().AddChild("Screen");
    canvas = &screen.Add<Canvas>();
    element = &screen.AddChild("Element");
    element->SetSize({100.f, 100.f});
    drag = &element->Add<tools::DragHandler>();
  }
  float Scale() const { return element->localScale.x; }
};

// The canvas plane comes nearer towards the bottom, and keeps moving in the
// top share where the scale no longer falls.
TEST_F(Drag, ScaleGrowsTowardsTheBottomAndStopsFallingNearTheTop) {
  struct Row {
    // The scale is 0.5 - y / 1920, but at least 0.4: y = 500 would give about 0.24. The plane is
    // 50 + y / 32 without that limit, so 500 gives 65.625.
    float y, scale, plane;
  } rows[] = {{0.f, 0.5f, 50.f}, {-960.f, 1.f, 20.f}, {960.f, 0.4f, 80.f}, {500.f, 0.4f, 65.625f}};
  for (auto [y, scale, plane] : rows) {
    element->localPosition.y = y;
    drag->SetScale();
    EXPECT_NEAR(Scale(), scale, 1e-4f) << y;
    EXPECT_EQ(element->localScale.z, 1.f);
    EXPECT_NEAR(canvas->planeDistance, plane, 1e-3f) << y;
  }
}

TEST_F(Drag, TheBaseScaleStepsAndNeverGoesBelowZero) {
  drag->SetScale();  // at the centre: 0.5
  drag->AddScale();
  EXPECT_FLOAT_EQ(drag->StartScale(), 0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  // The base goes 0.5, 0, 0: the second step has nothing left to take, so the scale stops at 0.5.
  drag->ReduceScale();
  drag->ReduceScale();
  EXPECT_FLOAT_EQ(drag->StartScale(), 0.f);
  EXPECT_FLOAT_EQ(Scale(), 0.5f) << "the scale loses only what the base lost";
  element->localPosition.y = -960.f;
  drag->AddScale();
  drag->SetScale();
  // A base of 0.5 plus the bottom's share of 1 makes 1.5.
  EXPECT_FLOAT_EQ(Scale(), 1.5f) << "the base adds to the height's share";
}

TEST_F(Drag, DraggingKeepsWhereTheElementWasHeld) {
  element->localPosition = {100.f, 0.f, 0.f};
  // The pointer takes hold 20 left of and 20 below the element's position, and that gap must stay.
  // The pointer then moves by (100, -960), so the element ends at (200, -960) and not under the
  // pointer at (180, -980).
  drag->OnBeginDrag({.position = {80.f, -20.f}});
  drag->OnDrag({.position = {180.f, -980.f}});
  EXPECT_NEAR(element->localPosition.x, 200.f, 1e-3f);
  EXPECT_NEAR(element->localPosition.y, -960.f, 1e-3f);
  EXPECT_NEAR(Scale(), 1.f, 1e-4f) << "the drag rescales by the new height";
}

}  // namespace
