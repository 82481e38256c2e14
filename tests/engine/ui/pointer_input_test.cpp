#include "engine/ui/pointer_input.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_frame.h"

namespace {

struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  DragHandler {
  std::vector<std::string>* log = nullptr;
  void Note(const char* what) { log->push_back(GetNode().Name() + ":" + what); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

using PointerTest = UiFixture;

TEST_F(PointerTest, ScreenAndCanvasPointsConvertBothWays) {
  input::SetScreenSize({540, 960});
  EXPECT_EQ(input::ScreenToCanvas({270, 480}), glm::vec2(0, 0));
  EXPECT_EQ(input::ScreenToCanvas({0, 0}), glm::vec2(-540, 960));
  EXPECT_EQ(input::CanvasToScreen({540, -960}), glm::vec2(540, 960));
  EXPECT_EQ(ui::CanvasSize(), glm::vec2(1080, 1920));
  input::SetScreenSize({1080, 2400});
  EXPECT_EQ(ui::CanvasSize(), glm::vec2(1080, 2400));
  EXPECT_EQ(input::CanvasToWorld({192, -384}), glm::vec3(1, -2, 0));
  input::SetScreenSize({1080, 1920});
}

TEST_F(PointerTest, TopmostGraphicWinsBySortingThenChildOrder) {
  Node& below = Box(canvasNode, "Below", {0, 0}, {200, 200});
  Node& above = Box(canvasNode, "Above", {50, 0}, {200, 200});
  auto hit = [&](glm::vec2 p) -> std::string {
    ui::Frame::Get().Collect();
    const ui::FrameItem* item = ui::Frame::Get().Raycast(p);
    return item ? item->graphic->GetNode().Name() : "none";
  };
  EXPECT_EQ(hit({0, 0}), "Above");  // later child draws on top
  EXPECT_EQ(hit({-90, 0}), "Below");
  EXPECT_EQ(hit({500, 500}), "none");

  // Own sorting lifts a node above later siblings, and losing it drops it back.
  ui::SetSorting(below, SortingLayer::UI, 20);
  EXPECT_EQ(hit({0, 0}), "Below");
  // A canvas that sorts without taking taps lets them through.
  ui::SetSorting(below, SortingLayer::UI, 25, false);
  EXPECT_EQ(hit({0, 0}), "Above");
  ui::ClearSorting(below);
  EXPECT_EQ(hit({0, 0}), "Above");

  // A dialog canvas of the scene root or the persistent root covers the UI.
  Node& dialog = scene.Create("Dialog", true);
  dialog.Add<Canvas>().SetSorting(SortingLayer::Dialog, 0);
  Box(dialog, "Shade", {0, 0}, {100, 100});
  EXPECT_EQ(hit({0, 0}), "Shade");
  dialog.SetActive(false);
  EXPECT_EQ(hit({0, 0}), "Above");

  // Hit areas: raycastTarget off, a smaller hit rectangle, a custom test.
  above.Get<Image>()->raycastTarget = false;
  EXPECT_EQ(hit({0, 0}), "Below");
  above.Get<Image>()->raycastTarget = true;
  above.Get<Image>()->hitRect = Rect{{-50, -50}, {50, 50}};
  EXPECT_EQ(hit({130, 0}), "none");
  EXPECT_EQ(hit({60, 0}), "Above");
  // A full-screen mask with a hole lets taps reach what lies under the hole.
  Node& mask = Box(canvasNode, "Mask", {0, 0}, {1080, 1920});
  Node& tutorial = scene.Create("Tutorial");
  Rect hole{{-40, -40}, {40, 40}};
  mask.Get<Image>()->SetHitTest(tutorial, [hole](glm::vec2 local) { return !hole.Contains(local); });
  EXPECT_EQ(hit({20, 0}), "Above");
  EXPECT_EQ(hit({300, 300}), "Mask");
  tutorial.Destroy();  // the test's owner gone: the mask blocks everywhere
  EXPECT_EQ(hit({20, 0}), "Mask");
  mask.Destroy();

  // A group that does not block lets taps through its graphics.
  above.Add<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(hit({60, 0}), "Below");
}

TEST_F(PointerTest, DownOnPressClickOnReleaseInsideAndDrags) {
  std::vector<std::string> log;
  Node& tile = Box(canvasNode, "Tile", {-300, 0}, {200, 200});
  tile.Add<Recorder>().log = &log;
  Node& other = Box(canvasNode, "Other", {300, 0}, {200, 200});
  other.Add<Recorder>().log = &log;
  // A child graphic without handlers passes events to its ancestor.
  Node& icon = Box(tile, "Icon", {0, 0}, {50, 50});

  Press({-300, 0});
  EXPECT_TRUE(input::IsDown());
  EXPECT_EQ(log, (std::vector<std::string>{"Tile:enter", "Tile:down"}));
  input::Release();
  EXPECT_FALSE(input::IsDown());
  EXPECT_EQ(log, (std::vector<std::string>{"Tile:enter", "Tile:down", "Tile:up", "Tile:click", "Tile:exit"}));

  // Released elsewhere: up, no click. Moving under the threshold is no drag.
  log.clear();
  Press({-300, 0});
  Move({-300 + input::kDragThreshold / 2, 0});
  Move({300, 0});  // past the threshold, and entering the other tile while dragging
  input::Release();
  EXPECT_EQ(log, (std::vector<std::string>{"Tile:enter", "Tile:down", "Tile:exit", "Other:enter",
                                           "Tile:begin", "Tile:drag", "Tile:up", "Tile:end", "Other:exit"}));
  EXPECT_EQ(input::CanvasPosition(), glm::vec2(300, 0));

  // A press on the child icon reaches the tile; a disabled handler hears nothing.
  log.clear();
  Tap({-300, 10});
  EXPECT_EQ(log.size(), 5u);
  tile.Get<Recorder>()->SetEnabled(false);
  log.clear();
  Tap({-300, 10});
  EXPECT_TRUE(log.empty());
  (void)icon;
}

// A drag threshold set in screen pixels counts pixels, not canvas units: on a
// 540 x 960 screen (two canvas units a pixel) 19 px hold back a 15 px move.
TEST_F(PointerTest, ADragThresholdInScreenPixelsHoldsBackShorterMoves) {
  input::SetScreenSize({540, 960});
  input::SetDragThreshold(960 / 50);
  std::vector<std::string> log;
  Box(canvasNode, "Tile", {0, 0}, {400, 400}).Add<Recorder>().log = &log;
  const glm::vec2 at = input::CanvasToScreen({0, 0});
  input::Press(at);
  input::Move(at + glm::vec2(15, 0));
  EXPECT_EQ(std::count(log.begin(), log.end(), "Tile:begin"), 0)
      << "15 px are 30 canvas units, past the default";
  input::Move(at + glm::vec2(25, 0));
  EXPECT_EQ(std::count(log.begin(), log.end(), "Tile:begin"), 1);
  input::Release();
}

TEST_F(PointerTest, ButtonsClickOnReleaseAndHonourInteractableAndGroups) {
  Node& node = Box(canvasNode, "Btn", {0, 0}, {300, 120});
  Button& btn = node.Add<Button>();
  Node& owner = scene.Create("Owner");
  int clicks = 0;
  btn.onClick.Add(owner, [&] { ++clicks; });
  Image& img = *node.Get<Image>();

  Press({0, 0});
  EXPECT_TRUE(btn.IsPressed());
  EXPECT_EQ(img.Color(), btn.pressedColor);  // the pressed look
  EXPECT_EQ(clicks, 0);                      // buttons act on release
  input::Release();
  EXPECT_EQ(img.Color(), glm::vec4(1.f));
  EXPECT_EQ(clicks, 1);

  btn.SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(img.Color(), btn.disabledColor);
  btn.SetInteractable(true);
  canvasNode.Add<CanvasGroup>().interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  canvasNode.Get<CanvasGroup>()->interactable = true;
  owner.Destroy();
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);  // the listener's owner is gone

  int backs = 0;
  input::BackPressed().Add(node, [&] { ++backs; });
  input::Back();
  EXPECT_EQ(backs, 1);
}

}  // namespace
