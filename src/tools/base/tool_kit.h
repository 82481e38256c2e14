#pragma once
// The tools' own small widgets, for a 1920 x 1080 developer window: flat
// panels, labels, buttons, check boxes, number steppers, a choice list and
// text fields typed on the keyboard. Positions and sizes are in window
// pixels from the parent's centre (ToolRoot scales them onto the canvas);
// every text goes through the kit's label.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace tools::ui {

inline constexpr glm::vec4 kPanel{0.16f, 0.19f, 0.23f, 0.94f};
inline constexpr glm::vec4 kField{0.93f, 0.94f, 0.95f, 1.f};
inline constexpr glm::vec4 kButton{0.27f, 0.47f, 0.74f, 1.f};
inline constexpr glm::vec4 kLight{0.92f, 0.93f, 0.94f, 1.f};
inline constexpr glm::vec4 kDark{0.08f, 0.09f, 0.1f, 1.f};
inline constexpr glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};
inline constexpr glm::vec4 kGreen{0.f, 0.7f, 0.2f, 1.f};
inline constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

// A node scaled so that 1920 x 1080 window pixels fill a canvas 1080 wide.
Node& ToolRoot(Node& parent);
Node& Panel(Node& parent, std::string_view name, float x, float y, glm::vec2 size, glm::vec4 colour = kPanel);
Text& Label(Node& parent, std::string_view text, float x, float y, glm::vec2 box, float size = 26.f,
            glm::vec4 colour = kLight);
// A flat button with a centred label; the label is the node's child "Label".
Button& Btn(Node& parent, std::string_view name, std::string_view label, float x, float y,
            glm::vec2 size = {180.f, 52.f}, glm::vec4 colour = kButton);
// A check box with its label to the right.
Toggle& Check(Node& parent, std::string_view name, std::string_view label, float x, float y, bool on = false);

// A whole number with - and + buttons; an empty stepper reads as empty.
class NumberStepper : public Component {
 public:
  int value = 0;
  int minimum = 0;
  int maximum = 9999;
  int step = 1;
  bool empty = false;  // shows nothing until changed
  Ref<Text> text;
  Signal<int> onChanged;

  void SetValue(int v);
  void SetEmpty();
  std::string TextValue() const { return empty ? std::string() : std::to_string(value); }
};
NumberStepper& Stepper(Node& parent, std::string_view name, std::string_view label, float x, float y,
                       int value, int step = 1);

// A choice among named options: a button that opens the list of options.
class Choice : public Component {
 public:
  std::vector<std::string> options;
  int value = 0;
  Ref<Text> text;
  Ref<Node> list;  // built when opened
  Signal<int> onChanged;

  void ClearOptions() { options.clear(), value = 0, Refresh(); }
  void AddOptions(std::vector<std::string> more);
  void SetValue(int v);
  void Open();
  void Close();
  void Refresh();
  // An open list lies on the canvas, outside the box: it goes with the box.
  void OnDestroy() override;
};
Choice& ChoiceBox(Node& parent, std::string_view name, float x, float y, glm::vec2 size = {220.f, 52.f});

// A one-line text field (names, numbers, paths) on a white box.
InputField& Field(Node& parent, std::string_view name, float x, float y, glm::vec2 size = {220.f, 46.f});
// A number field with its label to the left, laid out as a stepper is; the
// field itself is the node `name`.
InputField& NumberField(Node& parent, std::string_view name, std::string_view label, float x, float y,
                        std::string_view value = "");

// A field's text read as a whole number: nothing typed, a number, or text
// that is not one (which the tool refuses with a message).
struct Whole {
  bool empty = false;
  std::optional<int> value;
  bool Bad() const { return !empty && !value; }
  int Or(int fallback) const { return value.value_or(fallback); }
};
Whole ReadWhole(std::string_view text);
// The message for a field that does not hold a whole number.
std::string NotWhole(std::string_view label, std::string_view text);

}  // namespace tools::ui
