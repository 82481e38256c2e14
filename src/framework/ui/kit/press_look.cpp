#include "framework/ui/kit/press_look.h"

namespace kit {

void PressLook::OnFrame(float) {
  bool pressed = control && control->IsPressed() && control->IsInteractable();
  if (pressed != m_Shown) Apply(pressed);
}

void PressLook::Apply(bool pressed) {
  if (pressed == m_Shown) return;
  m_Shown = pressed;
  if (face) face->SetSprite(pressed ? pressedSprite : normalSprite);
  if (label) label->localPosition.y += pressed ? -sink : sink;
}

}  // namespace kit
