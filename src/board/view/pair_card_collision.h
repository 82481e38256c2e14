#pragma once
// The pair-collision burst: a puff where two matched tiles meet, with a
// bubble burst at each of its two anchors. It sits on the root of the
// effect's template; the board's effect pools hand it out.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Node;
class ParticleSystem;

class PairCardCollision : public Component {
 public:
  // How long the two bubbles stay before they go back to their pool.
  static constexpr float kBubbleLife = 2.f;

  Ref<ParticleSystem> m_Particle;  // on the first child, found at creation
  Ref<Node> bubblePosLeft, bubblePosRight;

  void PlayCardPairAnim();
  void StopCardPairAnim();
  void OnCreate() override;
};
