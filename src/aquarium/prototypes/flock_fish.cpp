/*
 * Steers a flock member by adding up pushes each frame and turning its velocity toward the sum.
 * OnEnable records the shared parent as origin and lists the members under it, then leaves that
 * parent so that the member moves on its own. A routine renews the random push at uneven
 * intervals, while OnFrame reads the neighbours' positions and last directions and publishes its
 * own direction for them.
 */
#include "aquarium/prototypes/flock_fish.h"

#include <glm/geometric.hpp>

#include "aquarium/prototypes/proto_parts.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace {
constexpr float kMaxLengthStep = 100.f;

glm::vec3 InsideUnitSphere() {
  auto& rng = Random::Shared();
  // Draws from the cube until a point lies in the sphere, which keeps the spread even.
  for (;;) {
    glm::vec3 p{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)};
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

glm::vec3 SafeNormal(glm::vec3 v) {
  float len = glm::length(v);
  return len > 0.f ? v / len : glm::vec3(0.f);
}

// Turns `from` toward `to` by at most `maxAngle` radians, its length moving
// by at most `maxLength`.
glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxAngle, float maxLength) {
  float lf = glm::length(from), lt = glm::length(to);
  float len = lf + glm::clamp(lt - lf, -maxLength, maxLength);
  // A zero vector has no direction to turn from or to, so the other one's is used; two zeros give
  // zero.
  if (lf <= 0.f || lt <= 0.f) return SafeNormal(lt > 0.f ? to : from) * len;
  glm::vec3 a = from / lf, b = to / lt;
  float angle = std::acos(glm::clamp(glm::dot(a, b), -1.f, 1.f));
  if (angle <= maxAngle) return b * len;
  glm::vec3 axis = glm::cross(a, b);
  // Opposite vectors have no cross product to turn about, so a perpendicular is made from
  // whichever world axis isn't close to `a`.
  if (glm::length(axis) < 1e-6f)
    axis = glm::abs(a.y) < 0.9f ? glm::cross(a, {0, 1, 0}) : glm::cross(a, {1, 0, 0});
  return glm::angleAxis(maxAngle, glm::normalize(axis)) * a * len;
}
}  // namespace

void FlockFish::OnEnable() {
  // A second pass would invert randomFreq back and list the members twice.
  if (m_Started) return;
  Node& node = GetNode();
  Node* parent = node.Parent();
  // A member alone at the scene's top has no flock to join.
  if (!parent || !parent->Parent()) {
    logging::Warn("flock member {} has no parent to flock round", node.Name());
    return;
  }
  m_Started = true;
  // From here on it is a period: 20 a second becomes 0.05 seconds, and the waits vary from 0.025
  // to 0.075.
  randomFreq = 1.f / randomFreq;
  origin = *parent;
  transformComponent = node;
  for (FlockFish* member : parent->GetAllInChildren<FlockFish>(true)) {
    // The two lists share their indices, so they must grow together.
    objects.emplace_back(member->GetNode());
    otherFlocks.emplace_back(*member);
  }
  // Leaves the parent once the activation that enables the flock is over:
  // moving a node while its siblings wake would skip some of them.
  Invoke(0.f, [this] {
    if (origin && origin->Parent()) GetNode().SetParent(origin->Parent(), true);
  });
  StartRoutine(UpdateRandom());
}

Routine FlockFish::UpdateRandom() {
  for (;;) {
    randomPush = InsideUnitSphere() * randomForce;
    co_await Seconds(randomFreq + Random::Shared().Range(-randomFreq / 2.f, randomFreq / 2.f));
  }
}

void FlockFish::OnFrame(float dt) {
  // No steering until the member has left the origin.
  if (!m_Started || GetNode().Parent() == origin.TryGet()) return;
  Node& node = GetNode();
  float speed = glm::length(velocity);
  glm::vec3 p = node.WorldPosition();
  glm::vec3 avoid{0.f}, centre{0.f};
  int n = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i] || &*objects[i] == &node) continue;
    glm::vec3 q = objects[i]->WorldPosition();
    centre += q;
    // Counted before the radius check, so the centre covers the whole flock, near or far.
    ++n;
    glm::vec3 v = p - q;
    float dist = glm::length(v);
    if (dist >= followRadius) continue;
    // At distance 10 with the default values this adds 0.8 * 20 = 16 away from the neighbour,
    // before the division by n.
    if (dist > 0.f && dist < avoidanceRadius)
      avoid += (v / dist) * (1.f - dist / avoidanceRadius) * avoidanceForce;
    if (otherFlocks[i]) avoid += otherFlocks[i]->normalizeedVelocity * (dist / followRadius) * followVelocity;
  }
  glm::vec3 toCentre{0.f};
  if (n > 0) {
    avoid /= static_cast<float>(n);
    toCentre = centre / static_cast<float>(n) - p;
  }
  if (origin) {
    glm::vec3 w = origin->WorldPosition() - p;
    float lw = glm::length(w);
    // The pull grows with distance: 50 at 100 units, 100 at 200.
    if (lw > 0.f) originPush = (w / lw) * (lw / toOriginRange) * toOriginForce;
  }
  if (speed > 0.f && speed < minSpeed) velocity = (velocity / speed) * minSpeed;
  // Subtracting velocity * dt acts as drag; the pull to the centre is normalised, so its strength
  // doesn't depend on distance.
  glm::vec3 wanted = velocity - velocity * dt + randomPush * dt + originPush * dt + avoid * dt +
                     SafeNormal(toCentre) * gravity * dt;
  velocity = RotateTowards(velocity, wanted, turnSpeed * dt, kMaxLengthStep);
  if (glm::length(velocity) > 0.f) node.localRotation = LookRotation(velocity);
  node.SetWorldPosition(p + velocity * dt);
  normalizeedVelocity = SafeNormal(velocity);
}
