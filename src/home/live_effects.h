#pragma once
// The particle effects of the live features: the glint of a water-drop
// marker as it pops in and its splash as it bursts, the sparkle and streak
// that follow a flying drop, and the gold of the win streak's banner,
// boosters and trophy. Each function builds a switched-off effect under a
// node, drawn with the board's own particle pictures; it plays from its
// start whenever it is switched on.
#include "engine/ui/particle_system.h"
#include "engine/ui/trail.h"

class Node;

class LiveEffects {
 public:
  static ParticleSystem& DropGlint(Node& parent);
  static ParticleSystem& DropSplash(Node& parent);
  static ParticleSystem& DropSparkle(Node& parent);
  static Trail& DropStreak(Node& parent);
  static ParticleSystem& StreakGlitter(Node& parent);
  static ParticleSystem& BoosterSparkle(Node& parent);
  // A burst of stars in the trophy's metal as the streak dialog's trophy
  // changes.
  static ParticleSystem& TrophyBurst(Node& parent, glm::vec4 metal);

  // Clears the effect and switches it on again, so it plays from its start.
  static void Replay(ParticleSystem& effect);
};
