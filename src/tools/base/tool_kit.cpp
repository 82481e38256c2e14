#include "tools/base/tool_kit.h"

#include "framework/ui/kit/kit.h"

namespace tools::ui {

namespace {

constexpr float kWindowWidth = 1920.f;
constexpr float kCanvasWidth = 1080.f;
constexpr float kBoxSide = 34.f;
constexpr int kChoiceColumns = 7;
constexpr glm::vec2 kChoiceCell{150.f, 56.f};
constexpr glm::vec2 kPadKey{70.f, 56.f};

Node& Place(Node& parent, std::string_view name, float x, float y, glm::vec2 size) {
  Node& node = parent.AddChild(std::string(name));
  node.SetAnchoredPosition({x, y});
  node.SetSize(size);
  return node;
}

}  // namespace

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
  mark.SetActive(on);
  return toggle;
}

void NumberStepper::SetValue(int v) {
  empty = false;
  value = std::clamp(v, minimum, maximum);
  if (text) text->SetText(TextValue());
  onChanged(value);
}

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

void Choice::SetValue(int v) {
  if (v < 0 || v >= static_cast<int>(options.size())) return;
  value = v;
  Refresh();
  onChanged(value);
}

void Choice::Refresh() {
  if (!text) return;
  text->SetText(value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<size_t>(value)]
                                                                       : "");
}

void Choice::Open() {
  Close();
  Node& root = *GetNode().Parent();
  int rows = (static_cast<int>(options.size()) + kChoiceColumns - 1) / kChoiceColumns;
  glm::vec2 size{kChoiceColumns * kChoiceCell.x + 20.f, rows * kChoiceCell.y + 20.f};
  Node& panel = Panel(root, "ChoiceList", 0, 0, size, kDark);
  list = panel;
  for (size_t i = 0; i < options.size(); ++i) {
    float x = (static_cast<float>(i % kChoiceColumns) - (kChoiceColumns - 1) / 2.f) * kChoiceCell.x;
    float y = ((rows - 1) / 2.f - static_cast<float>(i / kChoiceColumns)) * kChoiceCell.y;
    Btn(panel, "Option" + std::to_string(i), options[i], x, y, kChoiceCell - glm::vec2(6.f))
        .onClick.Add(*this, [this, i] {
          SetValue(static_cast<int>(i));
          Close();
        });
  }
}

void Choice::Close() {
  if (list) list->Destroy();
  list = {};
}

Choice& ChoiceBox(Node& parent, std::string_view name, float x, float y, glm::vec2 size) {
  Button& button = Btn(parent, name, "", x, y, size, kField);
  Choice& choice = button.GetNode().Add<Choice>();
  choice.text = *button.GetNode().Find("Label")->Get<Text>();
  choice.text->SetColor(kDark);
  button.onClick.Add(choice, [&choice] { choice.Open(); });
  return choice;
}

void DigitField::SetText(std::string v) {
  value = std::move(v);
  if (text) text->SetText(value);
}

void DigitField::Type(char c) {
  if (c == '<') {
    if (!value.empty()) value.pop_back();
  } else if (c == 'C') {
    value.clear();
  } else {
    value += c;
  }
  SetText(value);
}

DigitField& DigitPad(Node& parent, std::string_view name, float x, float y) {
  Node& node = Place(parent, name, x, y, {520.f, 200.f});
  DigitField& field = node.Add<DigitField>();
  Panel(node, "Field", 0, 70.f, {500.f, 52.f}, kField);
  field.text = Label(*node.Find("Field"), "", 0, 0, {490.f, 50.f}, 26.f, kDark);
  const std::string keys = "1234567890-<C";
  for (size_t i = 0; i < keys.size(); ++i) {
    char key = keys[i];
    float kx = (static_cast<float>(i % 7) - 3.f) * kPadKey.x;
    float ky = i < 7 ? 5.f : -57.f;
    std::string label = key == '<' ? "删" : key == 'C' ? "清" : std::string(1, key);
    Btn(node, std::string("Key") + key, label, kx, ky, kPadKey - glm::vec2(6.f))
        .onClick.Add(field, [&field, key] { field.Type(key); });
  }
  return field;
}

}  // namespace tools::ui
