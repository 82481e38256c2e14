#pragma once
// Turns its node endlessly about z at a fixed speed while enabled (the
// shine behind a reward); re-enabling restarts from the current angle.
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

class TurnLoopItem : public Component {
 public:
  float m_TurnSpeed = 90.f;  // degrees per second
  void OnEnable() override;
  void OnDisable() override;

 private:
  tween::Tween m_Turn;
};
