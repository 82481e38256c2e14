#pragma once
// Particles drawn among the UI, in the sorting of the node they sit on:
// bursts and a steady rate, each particle living a while, flying out at a
// speed and falling under gravity, its size and colour changing over its
// life. Particles move in the node's own space, so they follow the node.
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

class ParticleSystem : public Graphic {
 public:
  struct Burst {
    float time = 0.f;
    int count = 10;
  };
  struct Range {
    float min = 0.f, max = 0.f;
  };
  std::string spriteKey;
  float duration = 1.f;  // one cycle of bursts and rate
  bool loop = false;
  bool playOnEnable = true;
  float rate = 0.f;  // particles a second
  std::vector<Burst> bursts;
  Range lifetime{0.6f, 1.f};
  Range speed{200.f, 400.f};
  float direction = 90.f;  // degrees, 90 is up
  float spread = 360.f;    // degrees around the direction
  glm::vec2 gravity{0.f, -600.f};
  Range size{20.f, 30.f};
  float endSize = 0.f;  // factor of the start size at the end of life
  glm::vec4 startColor{1.f};
  glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
  Range spin{0.f, 0.f};  // degrees a second
  int maxParticles = 200;
  bool additive = false;

  void Play();
  void Stop(bool clear = false);
  bool IsPlaying() const { return m_Playing; }
  // Playing or with particles still alive.
  bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
  size_t ParticleCount() const { return m_Particles.size(); }
  void EmitParticles(int count);

  void OnEnable() override;
  void OnFrame(float dt) override;

 protected:
  void Build(UiMesh& mesh) override;

 private:
  struct Particle {
    glm::vec2 pos, vel;
    float age, life, size, angle, spin;
  };
  float Pick(Range r);
  std::vector<Particle> m_Particles;
  // Effects draw from a stream of their own, so that making one never
  // shifts the shared draws that deals and seeded replays depend on.
  static uint64_t NextSeed();
  Random m_Random{NextSeed()};
  float m_Time = 0.f;
  float m_RateCarry = 0.f;
  size_t m_NextBurst = 0;
  bool m_Playing = false;
};
