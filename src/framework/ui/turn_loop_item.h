#pragma once
// Turns its node endlessly about z at a fixed speed while enabled (the
// shine behind a reward); re-enabling goes on from the current angle.
#include "engine/scene/component.h"

class TurnLoopItem : public Component {
 public:
  float m_TurnSpeed = 90.f;  // degrees per second
  void OnEnable() override;
  void OnFrame(float dt) override;
};
