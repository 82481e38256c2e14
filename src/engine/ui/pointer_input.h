#pragma once
// Pointer and back-key input as the host delivers it: screen pixels, origin
// at the top left, y down. The UI layer turns these into presses, drags and
// taps on its graphics.
#include <glm/glm.hpp>

namespace input {

void Press(glm::vec2 screenPx);
void Move(glm::vec2 screenPx);
void Release();
void Back();
void SetScreenSize(glm::ivec2 px);

}  // namespace input
