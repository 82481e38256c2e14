/*
 * Plays the burst of a matched pair: a pooled bubble effect at each anchor that exists, and the
 * smoke puff found on the first child.
 */
#include "board/view/pair_card_collision.h"

#include "board/view/play_effect_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/particle_system.h"

void PairCardCollision::OnCreate() {
  if (GetNode().ChildCount() > 0) m_Particle = Ref<ParticleSystem>(GetNode().Child(0)->Get<ParticleSystem>());
}

void PairCardCollision::PlayCardPairAnim() {
  PlayEffectManager& effects = PlayEffectManager::Instance();
  for (Node* anchor : {bubblePosLeft.TryGet(), bubblePosRight.TryGet()}) {
    if (!anchor) continue;
    Node& bubble = effects.SpawnEffect(PlayGameEffectType::CardBubble);
    bubble.SetParent(anchor, false);
    bubble.localPosition = glm::vec3(0.f);
    bubble.localScale = glm::vec3(1.f);
    // SpawnEffect without a duration books no return, so it is booked here. Recycling also moves
    // the bubble from the anchor back under the manager.
    effects.DeSpawnEffect(PlayGameEffectType::CardBubble, bubble, kBubbleLife);
  }
  if (m_Particle) m_Particle->Play();
}

void PairCardCollision::StopCardPairAnim() {
  if (m_Particle) m_Particle->Stop();
}
