// Buttons, steppers, touch pulses and the dialog mask.
#include <gtest/gtest.h>

#include "../../engine/ui/ui_fixture.h"
#include "engine/ui/button.h"
#include "framework/ui/bar_button.h"
#include "framework/ui/btn_sub_add.h"
#include "framework/ui/dialog_mask.h"
#include "framework/ui/multifunction_button.h"
#include "framework/ui/punch_scale_anim.h"
#include "framework/ui/touch_event_listener.h"

namespace {

struct Widgets : UiFixture {
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step();
  }
  Node& ButtonNode(const char* name, glm::vec2 at) {
    Node& n = Box(canvasNode, name, at, {200, 100});
    n.Add<Button>();
    return n;
  }
};

TEST_F(Widgets, AOneShotButtonWorksOnceUntilReArmed) {
  Node& n = ButtonNode("Btn", {0, 0});
  auto& mb = n.Add<MultifunctionButton>();
  int clicks = 0;
  mb.AddListener([&] { ++clicks; });
  Tap({0, 0});
  // The first tap disarms the button, so this one is not counted; SetEnable(true) arms it for one
  // more.
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  mb.SetEnable(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  bool shown = false;
  mb.ShowButton(false, [&] { shown = true; });
  EXPECT_TRUE(shown);  // before it returns
}

TEST_F(Widgets, ADelayedShowPopsInAndReports) {
  Node& n = canvasNode.AddChild("Late");
  n.SetActive(false);
  n.Add<Button>();
  auto& mb = n.Add<MultifunctionButton>();
  // Set while the node is still inactive, so the flag is in place when activation runs. The button
  // then wakes at scale zero and waits for ShowButton.
  mb.DelayShow = true;
  n.SetActive(true);
  EXPECT_EQ(n.localScale, glm::vec3(0.f));
  bool shown = false;
  mb.ShowButton(true, [&] { shown = true; });
  Frames(10);
  // The pop overshoots: after 10 frames the scale is above 1, and 20 frames later it has settled
  // at exactly 1 and the callback has run.
  EXPECT_GT(n.localScale.x, 1.f);
  Frames(20);
  EXPECT_TRUE(shown);
  EXPECT_FLOAT_EQ(n.localScale.x, 1.f);
}

TEST_F(Widgets, TabsShowTheirLookAndReportTheirIndex) {
  Node& n = ButtonNode("Tab", {0, 0});
  auto& tab = n.Add<BarButton>();
  tab.m_Btn = n.Get<Button>();
  tab.m_SelectObj = &n.AddChild("On");
  tab.m_UnselectObj = &n.AddChild("Off");
  Node& red = n.AddChild("Red");
  tab.m_RedPointObjs = {&red};
  tab.m_Text = &n.AddChild("Label").Add<Text>();
  int picked = -1;
  // The tab gets index 2 and starts with its unselected look. A click reports that 2 to the
  // listener; the test then calls UpdateState with the same index, which is what switches the look
  // to selected.
  tab.AddListener(2, 0, "Fish", [&](int i) { picked = i; });
  EXPECT_FALSE(tab.m_SelectObj->ActiveSelf());
  EXPECT_TRUE(tab.m_UnselectObj->ActiveSelf());
  EXPECT_EQ(tab.m_Text->GetText(), "Fish");
  n.Get<Button>()->Click();
  EXPECT_EQ(picked, 2);
  tab.UpdateState(2);
  EXPECT_TRUE(tab.m_SelectObj->ActiveSelf());
  tab.UpdateRedPoint(false);
  EXPECT_FALSE(red.ActiveSelf());
}

TEST_F(Widgets, TheStepperStaysInItsRangeButAWrittenNumberIsKept) {
  Node& root = canvasNode.AddChild("Stepper");
  // The node stays inactive until buttons, label and range are set, so the widget wakes with its
  // fields filled in.
  root.SetActive(false);
  auto& step = root.Add<BtnSubAdd>();
  Node& minus = root.AddChild("Sub");
  Node& plus = root.AddChild("Add");
  step.BtnSubtract = &minus.Add<Button>();
  step.BtnAdd = &plus.Add<Button>();
  step.TextNum = &root.AddChild("Num").Add<TextBase>();
  step.SetMinNum(1), step.SetMaxNum(3), step.SetNum(3);
  root.SetActive(true);
  step.BtnAdd->Click();
  EXPECT_EQ(step.Num(), 3);
  EXPECT_EQ(step.TextNum->GetText(), "3");
  // From 3, two clicks reach the minimum of 1 and the other two change nothing.
  for (int i = 0; i < 4; ++i) step.BtnSubtract->Click();
  EXPECT_EQ(step.Num(), 1);
  EXPECT_EQ(step.TextNum->GetText(), "1");
  // The range binds the buttons but not SetNum: 9 is past the maximum of 3 and is still stored and
  // shown.
  step.SetNum(9);
  EXPECT_EQ(step.Num(), 9);
  EXPECT_EQ(step.TextNum->GetText(), "9");
}

TEST_F(Widgets, TouchListenerForwardsPointerEventsWithItsNode) {
  Node& n = Box(canvasNode, "Area", {0, 0}, {200, 200});
  auto& l = TouchEventListener::Get(n);
  // Get adds the listener on first use and hands back the same one afterwards, so callers can set
  // handlers in separate places.
  EXPECT_EQ(&TouchEventListener::Get(n), &l);
  std::vector<std::string> got;
  l.onDown = [&](Node& who) { got.push_back("down:" + who.Name()); };
  l.onUp = [&](Node&) { got.push_back("up"); };
  l.onClick = [&](Node&) { got.push_back("click"); };
  l.onDragBengin = [&](Node&, const PointerEvent&) { got.push_back("begin"); };
  l.onDragEnd = [&](Node&, const PointerEvent&) { got.push_back("end"); };
  Tap({0, 0});
  Press({0, 0});
  // Moving 60 units turns the press into a drag. The release then gives up before end, and no
  // click follows, unlike the plain tap above.
  Move({60, 0});
  input::Release();
  EXPECT_EQ(got, (std::vector<std::string>{"down:Area", "up", "click", "down:Area", "begin", "up", "end"}));
}

TEST_F(Widgets, AQuickReleaseCutsThePressPulseShort) {
  Node& n = Box(canvasNode, "Pad", {0, 0}, {200, 200});
  Node& flat = canvasNode.AddChild("Flat");
  // A negative axis is treated like a zero one, so {0, 3, -1} gives a rest scale of {1, 3, 1}.
  flat.localScale = {0.f, 3.f, -1.f};
  EXPECT_EQ(flat.Add<PunchScaleAnim>().RestScale(), glm::vec3(1.f, 3.f, 1.f));  // a flat axis rests at 1
  // The scale is set before the component is added, because the pulse takes its rest scale from
  // the node. It must come back to 2 here, not to 1.
  n.localScale = {2.f, 1.f, 1.f};
  auto& pulse = n.Add<PunchScaleAnim>();
  Press({0, 0});
  Frames(3);
  // Three frames are too few for the press to finish shrinking, so the release below interrupts
  // it. Comparing with this value shows that the scale rises from where it stood.
  float pressed = n.localScale.x;
  EXPECT_LT(pressed, 2.f);
  input::Release();
  Frames(1);
  EXPECT_GT(n.localScale.x, pressed);  // the press stopped, the release rises from here
  Frames(30);
  EXPECT_FALSE(pulse.Animating());
  EXPECT_FLOAT_EQ(n.localScale.x, 2.f);
  // Disabled after the pulse has ended, with the node at rest, so an unchanged scale of 2 shows
  // that the press started nothing.
  pulse.SetDisable(true);
  Press({0, 0});
  EXPECT_FLOAT_EQ(n.localScale.x, 2.f);
}

TEST_F(Widgets, TheMaskClosesOnceAndOnlyWhenAllowed) {
  Node& bg = ButtonNode("Bg", {0, 0});
  auto& mask = bg.Add<DialogMask>();
  mask.BgBtn = bg.Get<Button>();
  int closed = 0;
  mask.CloseAction = [&] { ++closed; };
  Frames(1);
  Tap({0, 0});
  // The mask has used up its one close, so this tap is ignored although the button is still there.
  Tap({0, 0});
  EXPECT_EQ(closed, 1);
  // Enabling arms the mask again and disabling takes that back, so the next tap leaves the count
  // at 1.
  mask.SetEnableClick(true);
  mask.SetEnableClick(false);
  Tap({0, 0});
  EXPECT_EQ(closed, 1);
}

}  // namespace
