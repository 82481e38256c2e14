/*
 * Turns pointer events and state changes into flags, a colour tint and listener calls. UpdateLook
 * works the tint out afresh from the flags, so they must be set before it is called. Button and
 * Toggle act on a click only if IsInteractable holds at that moment.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

void Selectable::SetInteractable(bool on) {
  if (m_Interactable == on) return;
  m_Interactable = on;
  if (!on) m_Pressed = false;
  UpdateLook();
}

bool Selectable::IsInteractable() const {
  if (!m_Interactable || !IsActiveAndEnabled()) return false;
  // Starts at the control's own node, so a group there counts too; a disabled group is passed
  // over.
  for (const Node* n = &GetNode(); n; n = n->Parent())
    if (CanvasGroup* g = n->Get<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  m_Pressed = IsInteractable();
  m_Inside = true;
  UpdateLook();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  m_Pressed = false;
  UpdateLook();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  m_Inside = true;
  UpdateLook();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  // m_Pressed stays set, so sliding back in before the release shows the pressed look again.
  m_Inside = false;
  UpdateLook();
}

void Selectable::OnEnable() { UpdateLook(); }

void Selectable::OnDisable() {
  m_Pressed = false;
  UpdateLook();
}

void Selectable::UpdateLook() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.TryGet();
  if (!g) g = GetNode().Get<Graphic>();
  if (!g) return;
  glm::vec4 tint = !IsInteractable() ? disabledColor : IsPressed() ? pressedColor : normalColor;
  // The tint multiplies the graphic's own colour, kept as its base.
  // A colour set by other code since our last tint becomes the new base.
  if (!m_HasBase || g != m_Tinted || g->Color() != m_LastSet) {
    m_Base = g->Color();
    m_Tinted = g;
    m_HasBase = true;
  }
  // Multiplying the kept base, not the current colour, stops repeated calls from darkening the
  // graphic step by step.
  m_LastSet = m_Base * tint;
  g->SetColor(m_LastSet);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

void Button::Click() {
  if (IsInteractable()) onClick();
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (m_On == on) return;
  // Stored before the listeners run, so they read the new state from IsOn.
  m_On = on;
  if (Node* mark = checkmark.TryGet()) mark->SetActive(on);
  if (notify) onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!m_On);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (Node* mark = checkmark.TryGet()) mark->SetActive(m_On);
}
