/*
 * Simulates short-lived particles and draws each as a rotated quad. OnFrame runs the emission
 * clock while playing, then ages and moves the particles whether playing or not, so those in
 * flight finish after a stop. Build reads the same list to make the mesh, which is why each frame
 * marks the graphic dirty. Bursts must be sorted by time, because a single index walks through
 * them.
 */
#include "engine/ui/particle_system.h"

#include <cmath>
#include <numbers>

uint64_t ParticleSystem::NextSeed() {
  // Shared by all systems and seeded with a constant, so seeds depend only on the order in which
  // systems are created.
  static Random seeds(0x5EED);
  return seeds.Next();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

// Restarts the clock and the bursts but keeps the particles already in flight.
void ParticleSystem::Play() {
  m_Playing = true;
  m_Time = 0.f;
  m_RateCarry = 0.f;
  m_NextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
  m_Playing = false;
  if (clear) m_Particles.clear(), SetDirty();
}

float ParticleSystem::Pick(Range r) { return r.max > r.min ? m_Random.Range(r.min, r.max) : r.min; }

void ParticleSystem::EmitParticles(int count) {
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;
  // At the cap the remaining particles are dropped, not saved for later.
  for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < maxParticles; ++i) {
    // Spread is the full angle: direction 90 with spread 60 gives 60 to 120 degrees.
    float a = (direction + m_Random.Range(-0.5f, 0.5f) * spread) * kDegrees;
    float v = Pick(speed);
    m_Particles.push_back({glm::vec2(0.f), glm::vec2(std::cos(a), std::sin(a)) * v, 0.f,
                           std::max(0.01f, Pick(lifetime)), Pick(size), 0.f, Pick(spin)});
  }
}

void ParticleSystem::OnFrame(float dt) {
  if (m_Playing) {
    m_Time += dt;
    while (m_NextBurst < bursts.size() && bursts[m_NextBurst].time <= m_Time)
      EmitParticles(bursts[m_NextBurst++].count);
    // Fractions carry over to the next frame: 30 a second at 60 frames a second adds 0.5 a frame,
    // so one particle appears every second frame.
    m_RateCarry += rate * dt;
    int n = static_cast<int>(m_RateCarry);
    m_RateCarry -= static_cast<float>(n);
    EmitParticles(n);
    if (m_Time >= duration) {
      if (loop) {
        // Keeps the overshoot so cycles don't drift: 1.02 in a cycle of 1 continues at 0.02.
        m_Time = std::fmod(m_Time, std::max(1e-3f, duration));
        m_NextBurst = 0;
      } else {
        m_Playing = false;
      }
    }
  }
  for (Particle& p : m_Particles) {
    p.age += dt;
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.life; });
  SetDirty();
}

void ParticleSystem::Build(UiMesh& mesh) {
  const gfx::Sprite* sprite = spriteKey.empty() ? nullptr : gfx::FindSprite(spriteKey);
  // A named sprite that can't be found draws nothing, while no name at all draws plain coloured
  // quads.
  if (!spriteKey.empty() && !sprite) return;
  mesh.texture = sprite ? sprite->texture : 0;
  mesh.blend = additive ? gfx::Blend::Additive : gfx::Blend::Normal;
  glm::vec2 uvMin = sprite ? sprite->uvMin : glm::vec2(0.f), uvMax = sprite ? sprite->uvMax : glm::vec2(1.f);
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;
  for (const Particle& p : m_Particles) {
    // Life is at least 0.01 from EmitParticles, so this never divides by zero.
    float t = p.age / p.life;
    // Size 20 with endSize 0 is 10 across at half its life, so half is 5.
    float half = p.size * (1.f + (endSize - 1.f) * t) * 0.5f;
    glm::vec4 color = m_Color * glm::mix(startColor, endColor, t);
    float c = std::cos(p.angle * kDegrees), s = std::sin(p.angle * kDegrees);
    glm::vec2 ax{c * half, s * half}, ay{-s * half, c * half};
    mesh.vertices.push_back({p.pos - ax - ay, {uvMin.x, uvMin.y}, color});
    mesh.vertices.push_back({p.pos + ax - ay, {uvMax.x, uvMin.y}, color});
    mesh.vertices.push_back({p.pos + ax + ay, {uvMax.x, uvMax.y}, color});
    mesh.vertices.push_back({p.pos - ax + ay, {uvMin.x, uvMax.y}, color});
  }
}
