/*
 * Builds each widget as a small tree of nodes: Place sets name, position and size, Panel adds a
 * flat image, and the larger widgets combine these with labels and buttons. The components keep
 * references to the text or list nodes they update. User input ends in SetValue of a stepper or
 * choice, which stores the value, redraws the text and then fires onChanged. ReadWhole and
 * NotWhole serve text fields, whose content is checked only when read.
 */
#include "tools/base/tool_kit.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"

namespace tools::ui {

namespace {

constexpr float kWindowWidth = 1920.f;
constexpr float kCanvasWidth = 1080.f;
constexpr float kBoxSide = 34.f;
constexpr int kChoiceColumns = 7;
constexpr glm::vec2 kChoiceCell{150.f, 56.f};
constexpr float kChoiceMargin = 10.f;  // canvas units kept clear round an open list
constexpr float kFieldPadding = 10.f;
constexpr float kCaretWidth = 3.f;

Node& Place(Node& parent, std::string_view name, float x, float y, glm::vec2 size) {
  Node& node = parent.AddChild(std::string(name));
  node.SetAnchoredPosition({x, y});
  node.SetSize(size);
  return node;
}

}  // namespace

// The root is 1920 x 1080 and scaled by 1080 / 1920 = 0.5625, so a child at x = 960, the window's
// right edge, lands 540 canvas units from the centre.
Node& ToolRoot(Node& parent) {
  Node& root = parent.AddChild("ToolRoot");
  root.SetSize({kWindowWidth, kWindowWidth * 9.f / 16.f});
  root.localScale = glm::vec3(kCanvasWidth / kWindowWidth);
  return root;
}

Node& Panel(Node& parent, std::string_view name, float x, float y, glm::vec2 size, glm::vec4 colour) {
  Node& node = Place(parent, name, x, y, size);
  node.Add<Image>().SetColor(colour);
  return node;
}

Text& Label(Node& parent, std::string_view text, float x, float y, glm::vec2 box, float size,
            glm::vec4 colour) {
  Text& t =
      kit::Label(parent, text, {.size = size, .color = colour, .x = x, .y = y, .box = box, .wrap = true});
  // Keeps labels out of pointer hits, so a click on a button's text reaches the button under it.
  t.raycastTarget = false;
  return t;
}

Button& Btn(Node& parent, std::string_view name, std::string_view label, float x, float y, glm::vec2 size,
            glm::vec4 colour) {
  Node& node = Panel(parent, name, x, y, size, colour);
  Text& t = Label(node, label, 0, 0, size - glm::vec2(8.f, 4.f), 24.f, kWhite);
  t.GetNode().SetName("Label");
  t.SetBestFit(true, 12.f, 24.f);
  return node.Add<Button>();
}

Toggle& Check(Node& parent, std::string_view name, std::string_view label, float x, float y, bool on) {
  Node& node = Place(parent, name, x, y, {kBoxSide, kBoxSide});
  node.Add<Image>().SetColor(kField);
  Node& mark = Panel(node, "Checkmark", 0, 0, {kBoxSide - 12.f, kBoxSide - 12.f}, kGreen);
  mark.Get<Image>()->raycastTarget = false;
  Label(node, label, 130.f, 0.f, {220.f, kBoxSide}, 22.f).SetAlignment(TextAnchor::MiddleLeft);
  Toggle& toggle = node.Add<Toggle>();
  toggle.checkmark = mark;
  toggle.SetIsOn(on, false);
  // Sets the mark by hand so that it matches the starting state.
  mark.SetActive(on);
  return toggle;
}

// Clamps to minimum..maximum and ends the empty state. onChanged fires even when the clamped
// number equals the old one, as when + is pressed at 9999.
void NumberStepper::SetValue(int v) {
  empty = false;
  value = std::clamp(v, minimum, maximum);
  if (text) text->SetText(TextValue());
  onChanged(value);
}

// Fires no onChanged. The value goes to 0, so the next press of + gives one step.
void NumberStepper::SetEmpty() {
  empty = true;
  value = 0;
  if (text) text->SetText("");
}

NumberStepper& Stepper(Node& parent, std::string_view name, std::string_view label, float x, float y,
                       int value, int step) {
  Node& node = Place(parent, name, x, y, {300.f, 52.f});
  NumberStepper& stepper = node.Add<NumberStepper>();
  Label(node, label, -95.f, 0, {110.f, 52.f}, 20.f).SetAlignment(TextAnchor::MiddleLeft);
  Panel(node, "Field", 60.f, 0, {90.f, 46.f}, kField);
  stepper.text = Label(*node.Find("Field"), std::to_string(value), 0, 0, {86.f, 44.f}, 24.f, kDark);
  stepper.step = step;
  // Stored directly and not through SetValue, so building a stepper signals nothing.
  stepper.value = value;
  Btn(node, "Sub", "-", 0, 0, {46.f, 46.f}).onClick.Add(stepper, [&stepper] {
    stepper.SetValue(stepper.value - stepper.step);
  });
  Btn(node, "Add", "+", 128.f, 0, {46.f, 46.f}).onClick.Add(stepper, [&stepper] {
    stepper.SetValue(stepper.value + stepper.step);
  });
  return stepper;
}

void Choice::AddOptions(std::vector<std::string> more) {
  options.insert(options.end(), more.begin(), more.end());
  Refresh();
}

// An index outside the options is ignored with no signal. Choosing the current option again does
// signal.
void Choice::SetValue(int v) {
  if (v < 0 || v >= static_cast<int>(options.size())) return;
  value = v;
  Refresh();
  onChanged(value);
}

void Choice::Refresh() {
  if (!text) return;
  // An index without an option shows blank, which is the case after ClearOptions, when value is 0
  // and the list is empty.
  text->SetText(value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<size_t>(value)]
                                                                       : "");
}

void Choice::Open() {
  // Drops a list that is already open, so a box has at most one.
  Close();
  // Rounds up to whole rows: 10 options give (10 + 6) / 7 = 2.
  int rows = (static_cast<int>(options.size()) + kChoiceColumns - 1) / kChoiceColumns;
  glm::vec2 size{kChoiceColumns * kChoiceCell.x + 20.f, rows * kChoiceCell.y + 20.f};
  // The list opens over its box, but on the canvas and moved in from its
  // edges, so a box near the window's side still has every option on screen.
  Canvas* canvas = GetNode().GetInParent<Canvas>();
  // Without a canvas the list hangs on the box's parent and stays at its centre.
  Node& host = canvas ? canvas->GetNode() : *GetNode().Parent();
  Node& panel = Panel(host, "ChoiceList", 0, 0, size, kDark);
  if (canvas) {
    glm::vec2 at{host.WorldToLocal(GetNode().WorldPosition())};
    // How far the list's centre may move from the canvas centre. The list is 7 * 150 + 20 = 1070
    // wide, so on a canvas 1080 wide this is 540 - 535 - 10 = -5, raised to 0: the list is centred
    // across. Without the raise the clamp below would get a lower bound above its upper one.
    glm::vec2 room = glm::max(::ui::CanvasSize() / 2.f - size / 2.f - kChoiceMargin, glm::vec2(0.f));
    panel.SetAnchoredPosition(glm::clamp(at, -room, room));
  }
  list = panel;
  for (size_t i = 0; i < options.size(); ++i) {
    // Columns are centred on the panel, so option 0 stands at (0 - 3) * 150 = -450 and option 7
    // starts the next row. Rows fill from the top down.
    float x = (static_cast<float>(i % kChoiceColumns) - (kChoiceColumns - 1) / 2.f) * kChoiceCell.x;
    float y = ((rows - 1) / 2.f - static_cast<float>(i / kChoiceColumns)) * kChoiceCell.y;
    Btn(panel, "Option" + std::to_string(i), options[i], x, y, kChoiceCell - glm::vec2(6.f))
        .onClick.Add(*this, [this, i] {
          // The value is taken before Close, because Close destroys the list that holds the button
          // being clicked.
          SetValue(static_cast<int>(i));
          Close();
        });
  }
}

// Does nothing when no list is open, so Open and OnDestroy can call it freely.
void Choice::Close() {
  if (list) list->Destroy();
  list = {};
}

void Choice::OnDestroy() { Close(); }

Choice& ChoiceBox(Node& parent, std::string_view name, float x, float y, glm::vec2 size) {
  Button& button = Btn(parent, name, "", x, y, size, kField);
  Choice& choice = button.GetNode().Add<Choice>();
  choice.text = *button.GetNode().Find("Label")->Get<Text>();
  choice.text->SetColor(kDark);
  button.onClick.Add(choice, [&choice] { choice.Open(); });
  return choice;
}

InputField& Field(Node& parent, std::string_view name, float x, float y, glm::vec2 size) {
  Node& node = Panel(parent, name, x, y, size, kField);
  InputField& field = node.Add<InputField>();
  // Pressing the field to type in it should not tint it as it would a button.
  field.pressedColor = field.normalColor;
  Text& text = Label(node, "", 0, 0, size - glm::vec2(2.f * kFieldPadding, 4.f), 24.f, kDark);
  text.GetNode().SetName("Text");
  text.SetAlignment(TextAnchor::MiddleLeft);
  text.SetWrap(false);
  // A long path shrinks rather than running out of the box.
  text.SetBestFit(true, 10.f, 24.f);
  field.text = text;
  Node& caret = Panel(text.GetNode(), "Caret", 0, 0, {kCaretWidth, size.y - 14.f}, kDark);
  caret.Get<Image>()->raycastTarget = false;
  caret.SetActive(false);
  field.caret = caret;
  return field;
}

InputField& NumberField(Node& parent, std::string_view name, std::string_view label, float x, float y,
                        std::string_view value) {
  // The same offset and size as a stepper's label, so fields and steppers line up in one column.
  Label(parent, label, x - 95.f, y, {110.f, 52.f}, 20.f).SetAlignment(TextAnchor::MiddleLeft);
  InputField& field = Field(parent, name, x + 60.f, y, {170.f, 46.f});
  field.SetValue(value);
  return field;
}

// Gives three results: only spaces is empty, " 12 " is 12, and the rest is bad. Only spaces are
// trimmed, not tabs.
Whole ReadWhole(std::string_view text) {
  size_t a = text.find_first_not_of(' ');
  if (a == std::string_view::npos) return {.empty = true};
  text = text.substr(a, text.find_last_not_of(' ') - a + 1);
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Parsing must use up the whole text: "12a" stops early and is refused, as are "+5" and numbers
  // too large for an int.
  if (ec != std::errc() || end != text.data() + text.size()) return {};
  return {.value = v};
}

std::string NotWhole(std::string_view label, std::string_view text) {
  return fmt::format("{}必须是整数: \"{}\"", label, text);
}

}  // namespace tools::ui
