#pragma once
// A one-line text field: a tap gives it the keyboard's focus, typed text goes
// in at the caret, backspace and delete remove a character, the arrows and
// home/end move the caret, Enter confirms and Esc (or a tap elsewhere) leaves.
// It edits whole code points, so Chinese text is safe to type and erase. The
// builder of the field supplies its label and caret nodes.
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/text.h"

class InputField : public Selectable, public PointerClickHandler {
 public:
  // Shows the value; set to left-aligned, unwrapped and without markup.
  Ref<Text> text;
  // Shown at the insertion point, blinking, while the field has the focus.
  Ref<Node> caret;
  // Most code points the value may hold; 0: no limit.
  size_t characterLimit = 0;
  Signal<std::string> onValueChanged;
  // Enter.
  Signal<std::string> onSubmit;
  // The focus left, by Enter, Esc or a tap elsewhere.
  Signal<std::string> onEndEdit;

  const std::string& Value() const { return m_Value; }
  // Replaces the value and puts the caret at its end; no listener hears it.
  void SetValue(std::string_view value);
  bool IsFocused() const;
  void Focus();
  void Blur();
  // The caret, in code points from the start.
  size_t CaretIndex() const { return m_Caret; }

  // --- the keyboard's calls ---
  void Type(std::string_view utf8);
  void PressKey(input::Key key);
  void OnFocusChanged(bool focused);

  void OnPointerClick(const PointerEvent& e) override;
  void OnEnable() override;
  void OnStart() override { PlaceCaret(); }
  void OnFrame(float dt) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Changed();
  void Refresh();
  void PlaceCaret();
  size_t Length() const;
  std::string m_Value;
  size_t m_Caret = 0;
  float m_Blink = 0.f;
};
