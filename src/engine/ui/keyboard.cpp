// Keys and typed text go to the focused field; the back key stays the back
// key whenever no field has the focus.
#include "engine/ui/keyboard.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_input.h"

namespace input {
namespace {

struct State {
  Ref<InputField> focused;
  std::function<void(bool)> textInput;
  bool textInputOn = false;
};

State& S() {
  static State s;
  return s;
}

void SwitchTextInput(bool on) {
  State& s = S();
  if (s.textInputOn == on) return;
  s.textInputOn = on;
  if (s.textInput) s.textInput(on);
}

bool Holds(const Node& field, const Node* hit) {
  for (; hit; hit = hit->Parent())
    if (hit == &field) return true;
  return false;
}

}  // namespace

InputField* FocusedField() { return S().focused.TryGet(); }

void SetFocus(InputField* field) {
  State& s = S();
  InputField* before = s.focused.TryGet();
  s.focused = Ref<InputField>(field);
  if (before != field) {
    if (before) before->OnFocusChanged(false);
    if (field) field->OnFocusChanged(true);
  }
  SwitchTextInput(FocusedField() != nullptr);
}

void SetTextInputSwitch(std::function<void(bool)> turn) {
  State& s = S();
  s.textInput = std::move(turn);
  if (s.textInput) s.textInput(s.textInputOn);
}

void KeyDown(Key key) {
  InputField* field = FocusedField();
  if (!field || !field->IsActiveAndEnabled()) {
    // A field that went away or was hidden took its focus with it.
    if (S().focused.Raw()) SetFocus(nullptr);
    if (key == Key::Escape) Back();
    return;
  }
  logging::Guard("key", [&] { field->PressKey(key); });
}

void TypeText(std::string_view utf8) {
  if (InputField* field = FocusedField(); field && field->IsActiveAndEnabled())
    logging::Guard("text", [&] { field->Type(utf8); });
}

void PressedOn(const Node* hit) {
  InputField* field = FocusedField();
  if (field && !Holds(field->GetNode(), hit)) SetFocus(nullptr);
}

}  // namespace input
