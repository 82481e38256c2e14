/*
 * Polls the control each frame and acts only when its pressed state flips, because the label and
 * riders move by relative steps that must pair up.
 */
#include "framework/ui/kit/press_look.h"

namespace kit {

void PressLook::OnFrame(float) {
  bool pressed = control && control->IsPressed() && control->IsInteractable();
  if (pressed != m_Shown) Apply(pressed);
}

namespace {
// A pressed face is this much darker.
constexpr glm::vec4 kPressedShade{0.85f, 0.85f, 0.85f, 1.f};
}  // namespace

void PressLook::Apply(bool pressed) {
  if (pressed == m_Shown) return;
  m_Shown = pressed;
  if (face) {
    // Taken at the press, so a tint given to the face while it is down is lost on release.
    if (pressed) m_FaceColor = face->Color();
    face->SetSprite(pressed ? pressedSprite : normalSprite);
    face->SetColor(pressed ? m_FaceColor * kPressedShade : m_FaceColor);
  }
  float dy = pressed ? -sink : sink;
  if (label) label->localPosition.y += dy;
  for (Ref<Node>& rider : m_Riders)
    if (rider) rider->localPosition.y += dy;
}

}  // namespace kit
