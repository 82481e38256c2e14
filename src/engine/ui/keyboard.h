#pragma once
// The keyboard, as the host reports it: editing keys and typed text (already
// composed by the platform, so Chinese input methods work). Both go to the
// text field that has the focus; with none focused, Esc is the back key, so
// the game's back still works wherever nothing is being typed.
#include <functional>
#include <string_view>

class InputField;
class Node;

namespace input {

enum class Key { Enter, Escape, Backspace, Delete, Left, Right, Home, End };

// --- the host's calls ---
void KeyDown(Key key);
void TypeText(std::string_view utf8);
// The host's switch for the platform's text input (the on-screen keyboard
// on a phone); turned on while a field has the focus.
void SetTextInputSwitch(std::function<void(bool)> turn);

// --- focus ---
InputField* FocusedField();
void SetFocus(InputField* field);
// A press landed on `hit` (null: on nothing); a focused field that does not
// hold it loses the focus.
void PressedOn(const Node* hit);

}  // namespace input
