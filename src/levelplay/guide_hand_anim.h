#pragma once
// The tutorial's pointing hand: a cut-out rig whose "click" clip taps the
// spot that a guide step points at, with a ring where the fingertip lands.
// The guide overlay's template builds it; the tutorial moves it from step to
// step and hides it between steps.
#include <glm/vec3.hpp>

#include "engine/anim/clip_player.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class GuideHandAnim : public Component {
 public:
  Ref<ClipPlayer> HandSpine;

  // The hand, hidden, under `parent`.
  static GuideHandAnim& Build(Node& parent);

  // Shows the hand with its fingertip on a world point, tapping there.
  void PlayGuideAnim(glm::vec3 world);
  void StopAnim();
  void ReduceLayer();
};
