/*
 * Edits a single line of UTF-8 text with a caret counted in code points. Typing and keys change
 * m_Value and m_Caret, then Refresh copies the value to the text and places the caret node;
 * Changed does this before telling the listeners. Focus itself is held by the input module, which
 * this code asks each time instead of keeping a flag.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/gfx/font.h"
#include "engine/scene/node.h"

namespace {

// The caret shows and hides this often while the field has the focus.
constexpr float kBlinkSeconds = 0.53f;

// Byte offset of the n-th code point (the end when there are fewer).
size_t ByteOf(std::string_view s, size_t codePoint) {
  // In a string of one two-byte character followed by "a", code point 1 starts at byte 2.
  size_t at = 0;
  for (size_t n = 0; n < codePoint && at < s.size(); ++n) gfx::Font::NextCodePoint(s, at);
  return at;
}

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (size_t at = 0; at < s.size(); ++n) gfx::Font::NextCodePoint(s, at);
  return n;
}

// Control characters never enter a one-line value.
std::string Printable(std::string_view s) {
  std::string out;
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  return out;
}

float Width(std::string_view s, float size) {
  gfx::Font& font = gfx::Font::Get();
  float w = 0.f;
  char32_t previous = 0;
  for (size_t at = 0; at < s.size();) {
    char32_t c = gfx::Font::NextCodePoint(s, at);
    // Kerning needs a pair, so the first character adds its advance alone.
    w += font.Glyph(c, size).advance + (previous ? font.Kerning(previous, c, size) : 0.f);
    previous = c;
  }
  return w;
}

}  // namespace

void InputField::SetValue(std::string_view value) {
  m_Value = Printable(value);
  // The caret goes to the end, since its old place may lie past the new value. onValueChanged is
  // not called from here.
  m_Caret = Length();
  Refresh();
}

bool InputField::IsFocused() const { return input::FocusedField() == this; }

void InputField::Focus() {
  if (IsInteractable()) input::SetFocus(this);
}

void InputField::Blur() {
  if (input::FocusedField() == this) input::SetFocus(nullptr);
}

void InputField::Type(std::string_view utf8) {
  std::string add = Printable(utf8);
  if (characterLimit > 0) {
    // Checked before subtracting, because the unsigned difference would wrap. With a limit of 10
    // and 8 characters present, 2 more fit.
    size_t room = characterLimit > Length() ? characterLimit - Length() : 0;
    // Cuts at a code point boundary, so no character is split.
    add.resize(ByteOf(add, room));
  }
  if (add.empty()) return;
  m_Value.insert(ByteOf(m_Value, m_Caret), add);
  m_Caret += CodePoints(add);
  Changed();
}

void InputField::PressKey(input::Key key) {
  using input::Key;
  switch (key) {
    case Key::Enter:
      // Listeners get the value while the field has not yet been blurred.
      onSubmit(m_Value);
      Blur();
      return;
    case Key::Escape:
      Blur();
      return;
    case Key::Backspace:
      if (m_Caret == 0) return;
      // Backspace is a step left followed by Delete: "abc" with the caret at 2 goes to 1, loses
      // the "b" and becomes "ac".
      --m_Caret;
      [[fallthrough]];
    case Key::Delete: {
      if (m_Caret >= Length()) return;
      size_t from = ByteOf(m_Value, m_Caret);
      m_Value.erase(from, ByteOf(m_Value, m_Caret + 1) - from);
      Changed();
      return;
    }
    case Key::Left:
      m_Caret = m_Caret > 0 ? m_Caret - 1 : 0;
      break;
    case Key::Right:
      m_Caret = std::min(m_Caret + 1, Length());
      break;
    case Key::Home:
      m_Caret = 0;
      break;
    case Key::End:
      m_Caret = Length();
      break;
  }
  // Restarts the blink, so the caret shows at once after a move.
  m_Blink = 0.f;
  Refresh();
}

void InputField::OnFocusChanged(bool focused) {
  m_Blink = 0.f;
  if (focused) m_Caret = Length();
  Refresh();
  if (!focused) onEndEdit(m_Value);
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  PlaceCaret();
}

void InputField::OnFrame(float dt) {
  if (!IsFocused()) return;
  // Wraps at 1.06 seconds; the caret shows in the first half and hides in the second.
  m_Blink = std::fmod(m_Blink + dt, 2.f * kBlinkSeconds);
  if (Node* c = caret.TryGet()) c->SetActive(m_Blink < kBlinkSeconds);
}

void InputField::OnDisable() {
  Blur();
  Selectable::OnDisable();
}

void InputField::OnDestroy() { Blur(); }

void InputField::Changed() {
  m_Blink = 0.f;
  Refresh();
  onValueChanged(m_Value);
}

size_t InputField::Length() const { return CodePoints(m_Value); }

void InputField::Refresh() {
  if (Text* t = text.TryGet()) {
    // With rich text off, markup typed by the user appears as plain characters.
    t->SetRichText(false);
    t->SetText(m_Value);
  }
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Node* c = caret.TryGet();
  if (!c) return;
  c->SetActive(IsFocused());
  Text* t = text.TryGet();
  if (!t || !IsFocused()) return;
  Rect r = t->GetNode().LocalRect();
  // Measures only the text before the caret, at the size the text is really drawn.
  float x = r.min.x + Width(std::string_view(m_Value).substr(0, ByteOf(m_Value, m_Caret)), t->UsedFontSize());
  // Stops at the right edge for long values, then turns x into an offset from the rectangle's
  // centre: in a box from 0 to 200, a width of 60 gives -40.
  c->SetAnchoredPosition({std::min(x, r.max.x) - (r.min.x + r.max.x) * 0.5f, c->AnchoredPosition().y});
}
