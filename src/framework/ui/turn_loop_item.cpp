#include "framework/ui/turn_loop_item.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

// Other tweens of the rotation would fight the turn.
void TurnLoopItem::OnEnable() { tween::Kill(GetNode()); }

void TurnLoopItem::OnFrame(float dt) {
  glm::vec3 angles = GetNode().EulerAngles();
  angles.z += m_TurnSpeed * dt;
  GetNode().SetEulerAngles(angles);
}
