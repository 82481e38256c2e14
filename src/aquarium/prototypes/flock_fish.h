#pragma once
// One member of an early flock: members that share a parent (the flock's
// origin) steer by separation, alignment, a pull to their centre, a pull
// to the origin and a random push. Nothing in the game makes a flock.
#include <vector>

#include "engine/scene/component.h"

class FlockFish : public Component {
 public:
  float minSpeed = 20.f;
  float turnSpeed = 20.f;
  float randomFreq = 20.f;
  float randomForce = 20.f;
  float toOriginForce = 50.f;
  float toOriginRange = 100.f;
  float gravity = 2.f;
  float avoidanceRadius = 50.f;
  float avoidanceForce = 20.f;
  float followVelocity = 4.f;
  float followRadius = 40.f;

  Ref<Node> origin;
  glm::vec3 velocity{0.f};
  glm::vec3 normalizeedVelocity{0.f};
  glm::vec3 randomPush{0.f};
  glm::vec3 originPush{0.f};
  std::vector<Ref<Node>> objects;
  std::vector<Ref<FlockFish>> otherFlocks;
  Ref<Node> transformComponent;

  bool Started() const { return m_Started; }

  void OnEnable() override;
  void OnFrame(float dt) override;

 private:
  Routine UpdateRandom();
  bool m_Started = false;
};
