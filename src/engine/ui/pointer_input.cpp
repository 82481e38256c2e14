// Placeholder bodies of the host's calls so that the host links before the
// UI layer's input lands; the UI layer's pointer_input.cpp replaces this file.
#include "engine/ui/pointer_input.h"

namespace input {

void Press(glm::vec2) {}
void Move(glm::vec2) {}
void Release() {}
void Back() {}
void SetScreenSize(glm::ivec2) {}

}  // namespace input
