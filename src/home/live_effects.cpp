#include "home/live_effects.h"

#include <string_view>

#include "engine/scene/node.h"

namespace {
constexpr glm::vec4 kWaterCyan{0.55f, 0.95f, 1.f, 1.f};
constexpr glm::vec4 kWaterFade{0.3f, 0.8f, 1.f, 0.f};
constexpr glm::vec4 kGold{1.f, 0.88f, 0.45f, 1.f};
constexpr glm::vec4 kGoldFade{1.f, 0.7f, 0.25f, 0.f};
constexpr glm::vec4 kGlitter{1.f, 0.98f, 0.85f, 1.f};  // pale, to show on the gold banner
constexpr glm::vec2 kNoGravity{0.f, 0.f};

constexpr float kBurstSeconds = 0.1f;
constexpr int kGlintCount = 10;
constexpr int kSplashCount = 14;
constexpr float kSparkleRate = 30.f;
constexpr float kStreakSeconds = 0.25f;
constexpr float kStreakWidth = 44.f;
constexpr int kGlitterBurst = 16;
constexpr float kGlitterRate = 10.f;
constexpr float kBoosterRate = 24.f;
constexpr int kTrophyBurst = 24;

// Made switched off, so that nothing plays before it is set up; each plays
// from its start whenever it is switched on.
ParticleSystem& Effect(Node& parent, std::string_view name, std::string_view sprite) {
  Node& node = parent.AddChild(std::string(name));
  node.SetActive(false);
  ParticleSystem& fx = node.Add<ParticleSystem>();
  fx.spriteKey = sprite;
  fx.raycastTarget = false;
  return fx;
}
// A steady sparkle that rides along with something in flight, shed close to
// it and gone before it lands; it runs from the moment it is made.
struct FollowerLook {
  std::string_view sprite;
  float rate;
  ParticleSystem::Range lifetime, speed, size;
  glm::vec4 start, end;
};

ParticleSystem& Follower(Node& parent, const FollowerLook& look) {
  ParticleSystem& fx = Effect(parent, "Sparkle", look.sprite);
  fx.loop = true;
  fx.rate = look.rate;
  fx.lifetime = look.lifetime;
  fx.speed = look.speed;
  fx.gravity = kNoGravity;
  fx.size = look.size;
  fx.endSize = 0.f;
  fx.startColor = look.start;
  fx.endColor = look.end;
  fx.GetNode().SetActive(true);
  return fx;
}

// A burst thrown out at once from the effect's place, each bit shrinking and
// fading as it goes.
struct BurstLook {
  std::string_view name, sprite;
  int count;
  ParticleSystem::Range lifetime, speed, size;
  float endSize;
  glm::vec2 gravity;
  ParticleSystem::Range spin;
  glm::vec4 start, end;
};

ParticleSystem& Burst(Node& parent, const BurstLook& look) {
  ParticleSystem& fx = Effect(parent, look.name, look.sprite);
  fx.duration = kBurstSeconds;
  fx.bursts = {{0.f, look.count}};
  fx.lifetime = look.lifetime;
  fx.speed = look.speed;
  fx.gravity = look.gravity;
  fx.size = look.size;
  fx.endSize = look.endSize;
  fx.spin = look.spin;
  fx.startColor = look.start;
  fx.endColor = look.end;
  return fx;
}
}  // namespace

void LiveEffects::Replay(ParticleSystem& effect) {
  effect.Stop(true);
  effect.GetNode().SetActive(false);
  effect.GetNode().SetActive(true);
}

// A ring of white-hot glints as the marker pops onto its tile.
ParticleSystem& LiveEffects::DropGlint(Node& parent) {
  return Burst(parent, {.name = "ShowParticle",
                        .sprite = "board/particle_sparkle",
                        .count = kGlintCount,
                        .lifetime = {0.35f, 0.6f},
                        .speed = {110.f, 240.f},
                        .size = {22.f, 36.f},
                        .endSize = 0.2f,
                        .gravity = kNoGravity,
                        .spin = {-180.f, 180.f},
                        .start = {1.f, 1.f, 1.f, 1.f},
                        .end = kWaterFade});
}

// Water bubbles thrown up and falling back as the marker bursts.
ParticleSystem& LiveEffects::DropSplash(Node& parent) {
  ParticleSystem& fx = Burst(parent, {.name = "HideParticle",
                                      .sprite = "board/particle_bubble",
                                      .count = kSplashCount,
                                      .lifetime = {0.45f, 0.8f},
                                      .speed = {220.f, 420.f},
                                      .size = {16.f, 30.f},
                                      .endSize = 0.5f,
                                      .gravity = {0.f, -900.f},
                                      .spin = {0.f, 0.f},
                                      .start = kWaterCyan,
                                      .end = kWaterFade});
  fx.spread = 160.f;
  return fx;
}

// Soft glints shed around a drop in flight; they stay close to it.
ParticleSystem& LiveEffects::DropSparkle(Node& parent) {
  return Follower(parent, {"board/particle_soft_dot",
                           kSparkleRate,
                           {0.25f, 0.4f},
                           {30.f, 90.f},
                           {18.f, 32.f},
                           kWaterCyan,
                           kWaterFade});
}

// The water streak that a flying drop leaves behind it.
Trail& LiveEffects::DropStreak(Node& parent) {
  Node& node = parent.AddChild("Trail");
  Trail& trail = node.Add<Trail>();
  trail.raycastTarget = false;
  trail.spriteKey = "board/particle_soft_dot";
  trail.time = kStreakSeconds;
  trail.startWidth = kStreakWidth;
  trail.startColor = {kWaterCyan.r, kWaterCyan.g, kWaterCyan.b, 0.8f};
  trail.endColor = kWaterFade;
  return trail;
}

// Gold stars bursting from the streak's trophy as the banner arrives, then
// a slow glitter while it rests.
ParticleSystem& LiveEffects::StreakGlitter(Node& parent) {
  ParticleSystem& fx = Burst(parent, {.name = "Glitter",
                                      .sprite = "board/particle_star",
                                      .count = kGlitterBurst,
                                      .lifetime = {0.5f, 0.9f},
                                      .speed = {90.f, 220.f},
                                      .size = {26.f, 44.f},
                                      .endSize = 0.3f,
                                      .gravity = {0.f, -120.f},
                                      .spin = {-120.f, 120.f},
                                      .start = kGlitter,
                                      .end = kGoldFade});
  fx.loop = true;
  fx.duration = 1.f;
  fx.rate = kGlitterRate;
  return fx;
}

// Gold sparkle about a booster on its way to its tile.
ParticleSystem& LiveEffects::BoosterSparkle(Node& parent) {
  return Follower(
      parent,
      {"board/particle_sparkle", kBoosterRate, {0.2f, 0.35f}, {40.f, 110.f}, {16.f, 28.f}, kGold, kGoldFade});
}

// The home screen carries the icons, not the board's particle pictures.
ParticleSystem& LiveEffects::TrophyBurst(Node& parent, glm::vec4 metal) {
  return Burst(parent, {.name = "TrophyBurst",
                        .sprite = "icons/star",
                        .count = kTrophyBurst,
                        .lifetime = {0.5f, 0.9f},
                        .speed = {260.f, 520.f},
                        .size = {26.f, 48.f},
                        .endSize = 0.2f,
                        .gravity = {0.f, -500.f},
                        .spin = {-180.f, 180.f},
                        .start = metal,
                        .end = {metal.r, metal.g, metal.b, 0.f}});
}
