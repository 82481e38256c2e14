#pragma once
// A decoration tool's animation and particles, started together. A
// component on the tool; the scene binds PlayToolAni to its own controls.
#include "engine/anim/clip_player.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class DecorationTool : public Component {
 public:
  Ref<ClipPlayer> ToolAnimator;
  Ref<Node> ToolParticalObj;

  void PlayToolAni() {
    if (ToolAnimator) ToolAnimator->SetEnabled(true);
    if (ToolParticalObj) ToolParticalObj->SetActive(true);
  }
};
