/*
 * Starts a separate fade on each graphic found under the node and returns without waiting for
 * them.
 */
#include "framework/ui/particle_system_fade.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"

void ParticleSystemFade::FadeOut(float endValue, float time) {
  for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) {
    tween::Fade(*graphic, endValue, time);
    logging::Info("1111");
  }
}
