#include "engine/ui/input_field.h"

#include "engine/scene/node.h"
#include "ui_fixture.h"

namespace {

struct InputFieldTest : UiFixture {
  std::vector<bool> switched;
  std::vector<std::string> heard;
  int backs = 0;

  InputFieldTest() {
    input::SetTextInputSwitch([this](bool on) { switched.push_back(on); });
    input::BackPressed().Add(canvas, [this] { ++backs; });
  }
  ~InputFieldTest() override {
    input::SetFocus(nullptr);
    input::SetTextInputSwitch(nullptr);
  }

  // A field 400 wide at `at`, with its label and a caret.
  InputField& Field(const char* name, glm::vec2 at) {
    Node& n = Box(canvasNode, name, at, {400, 80});
    InputField& f = n.Add<InputField>();
    Node& label = n.AddChild("Text");
    label.SetSize({380, 70});
    f.text = label.Add<Text>("", 40.f);
    f.text->SetAlignment(TextAnchor::MiddleLeft);
    f.text->SetWrap(false);
    Node& caret = label.AddChild("Caret");
    caret.SetSize({3, 50});
    caret.Add<Image>();
    f.caret = caret;
    for (Signal<std::string>* s : {&f.onValueChanged, &f.onSubmit, &f.onEndEdit})
      s->Add(canvas, [this, s, &f](const std::string& v) {
        const char* kind = s == &f.onValueChanged ? "changed" : s == &f.onSubmit ? "submit" : "end";
        heard.push_back(std::string(kind) + ":" + v);
      });
    return f;
  }
};

TEST_F(InputFieldTest, EditsWholeCodePointsAtTheCaret) {
  InputField& f = Field("Name", {0, 0});
  f.Focus();
  input::TypeText("关卡");
  input::TypeText("7");
  EXPECT_EQ(f.Value(), "关卡7");
  EXPECT_EQ(f.CaretIndex(), 3u);
  // Home, then a character in front; right past it, and delete the next one.
  input::KeyDown(input::Key::Home);
  input::TypeText("a");
  input::KeyDown(input::Key::Right);
  input::KeyDown(input::Key::Delete);
  EXPECT_EQ(f.Value(), "a关7");
  // Backspace takes the whole three-byte character before the caret.
  input::KeyDown(input::Key::Backspace);
  EXPECT_EQ(f.Value(), "a7");
  input::KeyDown(input::Key::End);
  input::KeyDown(input::Key::Right);
  input::KeyDown(input::Key::Delete);
  input::KeyDown(input::Key::Home);
  input::KeyDown(input::Key::Backspace);
  EXPECT_EQ(f.Value(), "a7");
  // Line breaks and control characters never enter; the limit counts code points.
  f.characterLimit = 4;
  input::KeyDown(input::Key::End);
  input::TypeText("\n\t鱼缸x");
  EXPECT_EQ(f.Value(), "a7鱼缸");
  EXPECT_EQ(f.text->GetText(), "a7鱼缸");
  EXPECT_FALSE(f.text->RichText());
  // Chinese shows through the distance-field font: each character has its quad.
  EXPECT_GE(f.text->QuadOfItem(2), 0);
  EXPECT_GE(f.text->QuadOfItem(3), 0);
  EXPECT_EQ(heard.front(), "changed:关卡");
}

TEST_F(InputFieldTest, CaretFollowsTheTextAndBlinksOnlyWhileFocused) {
  InputField& f = Field("Name", {0, 0});
  scene.Step(0.f);
  EXPECT_FALSE(f.caret->ActiveSelf());
  f.Focus();
  EXPECT_TRUE(f.caret->ActiveSelf());
  float empty = f.caret->AnchoredPosition().x;
  EXPECT_NEAR(empty, -190.f, 0.5f);  // the label's left edge
  input::TypeText("88");
  float two = f.caret->AnchoredPosition().x;
  EXPECT_GT(two, empty + 10.f);
  input::KeyDown(input::Key::Left);
  float one = f.caret->AnchoredPosition().x;
  EXPECT_GT(one, empty);
  EXPECT_LT(one, two);
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(1.f / 60.f);
  };
  run(36);  // 0.6 s
  EXPECT_FALSE(f.caret->ActiveSelf());
  run(30);
  EXPECT_TRUE(f.caret->ActiveSelf());
  f.Blur();
  EXPECT_FALSE(f.caret->ActiveSelf());
}

TEST_F(InputFieldTest, TheFocusComesByTapAndLeavesByEnterEscOrATapElsewhere) {
  InputField& a = Field("A", {0, 300});
  InputField& b = Field("B", {0, -300});
  // Typed text and Esc with nothing focused: the text goes nowhere, Esc is back.
  input::TypeText("x");
  input::KeyDown(input::Key::Escape);
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(heard.empty());

  Tap({0, 300});
  EXPECT_TRUE(a.IsFocused());
  input::TypeText("1");
  input::KeyDown(input::Key::Enter);
  EXPECT_FALSE(a.IsFocused());
  // Focused, Esc leaves the field and is not the back key.
  Tap({0, 300});
  input::KeyDown(input::Key::Escape);
  EXPECT_FALSE(a.IsFocused());
  EXPECT_EQ(backs, 1);
  // A tap on another field moves the focus; a tap on nothing drops it.
  Tap({0, 300});
  Tap({0, -300});
  EXPECT_TRUE(b.IsFocused());
  Tap({400, 0});
  EXPECT_EQ(input::FocusedField(), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"changed:1", "submit:1", "end:1", "end:1", "end:1", "end:"}));
  // The platform's text input is on exactly while a field has the focus.
  EXPECT_EQ(switched, (std::vector<bool>{false, true, false, true, false, true, false, true, false}));
}

TEST_F(InputFieldTest, AHiddenDisabledOrDestroyedFieldLosesTheFocus) {
  InputField& f = Field("A", {0, 0});
  f.Focus();
  f.GetNode().SetActive(false);
  EXPECT_EQ(input::FocusedField(), nullptr);
  input::KeyDown(input::Key::Escape);
  EXPECT_EQ(backs, 1);
  f.GetNode().SetActive(true);
  f.SetInteractable(false);
  f.Focus();
  EXPECT_EQ(input::FocusedField(), nullptr);
  f.SetInteractable(true);
  f.Focus();
  f.GetNode().Destroy();
  scene.Step(0.f);
  input::TypeText("x");
  input::KeyDown(input::Key::Escape);
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(switched.back(), false);
}

}  // namespace
