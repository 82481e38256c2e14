#pragma once
// One star of a result screen that drops in: the bright star falls from
// large and far up-left, turning, onto the dim star, which it then covers,
// with a chime and sparkles as it lands. No screen uses it yet.
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Image;
class ParticleSystem;

class StarAnim : public Component {
 public:
  static constexpr float kStepSeconds = 0.3f;
  static constexpr float kStartScale = 10.f;
  static constexpr float kStartTurn = 90.f;
  static constexpr glm::vec3 kStartOffset{-300.f, 300.f, 0.f};

  Ref<Image> Star, StarBright;
  Ref<ParticleSystem> StarParticleSystem, StarFrontParticleSystem;

  // A dim star with its bright star and sparkles, `size` across, at (x, y).
  static StarAnim& Build(Node& parent, float x, float y, float size);

  void Init();
  // Drops the bright star in; `action` runs as it lands. `index` picks the
  // landing chime (1 to 3).
  void PlayStarAnim(int index, std::function<void()> action);
  void PlayParticleSystem();
  void StopParticleSystem();
};
