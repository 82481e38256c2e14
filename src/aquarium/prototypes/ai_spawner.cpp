/*
 * Runs a timed spawner and the movement of its members. On first enabling, the spawner collects
 * its tagged waypoints, settles each group's numbers and makes one child node per group; a routine
 * then fills those nodes round after round. Each member finds the spawner through its parents and
 * asks it for one waypoint after another.
 */
#include "aquarium/prototypes/ai_spawner.h"

#include <glm/geometric.hpp>

#include "aquarium/prototypes/proto_parts.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {
constexpr const char* kWaypointTag = "waypoint";
constexpr float kFirstRound = 0.5f;
constexpr float kMinSpeed = 1.f, kMaxSpeed = 7.f;
constexpr const char* kSwimState = "Swim";

int Draw(int lo, int hiExclusive) { return Random::Shared().Range(lo, hiExclusive); }
}  // namespace

void AISpawner::OnEnable() {
  if (m_Started) return;
  m_Started = true;
  GetWaypoints();
  RandomiseGroups();
  CreateAIGroups();
  StartRoutine(SpawnRounds());
}

Routine AISpawner::SpawnRounds() {
  co_await Seconds(kFirstRound);
  for (;;) {
    SpawnNPC();
    co_await Seconds(m_SpawnTimer);
  }
}

void AISpawner::GetWaypoints() {
  GetNode().Walk([this](Node& n) {
    if (auto* tag = n.Get<Tag>(); tag && tag->tag == kWaypointTag) Waypoints.emplace_back(n);
  });
}

void AISpawner::RandomiseGroups() {
  // The upper bounds are exclusive, so the cap lands in 1 to 29 and the batch limit in 1 to 9.
  for (AIObjects& group : AIObject)
    if (group.m_randomizeStats) group.setValues(Draw(1, 30), Draw(1, 20), Draw(1, 10));
}

void AISpawner::CreateAIGroups() {
  // SpawnNPC finds these nodes again by group name, so a name must not change after this. The Ref
  // ends up holding the last group's node.
  for (AIObjects& group : AIObject) m_AIGroupSpawn = GetNode().AddChild(group.m_aiGroupsName);
}

void AISpawner::SpawnNPC() {
  for (AIObjects& group : AIObject) {
    if (!group.m_enableSpawner || !group.m_template) continue;
    Node* parent = GetNode().Find(group.m_aiGroupsName);
    if (!parent || static_cast<int>(parent->ChildCount()) >= group.m_maxAI) continue;
    // The limit is drawn anew on every pass, which favours small batches: with a spawn amount of 3
    // the draws are 0 to 2, so at most two members come.
    for (int k = 0; k < Draw(0, group.m_maxSpawnAmount); ++k) {
      Node& member = group.m_template(*parent);
      member.SetWorldPosition(RandomPosition());
      member.SetEulerAngles({static_cast<float>(Draw(-20, 20)), static_cast<float>(Draw(0, 360)), 0.f});
      member.Add<AIMove>();
    }
  }
}

glm::vec3 AISpawner::RandomPosition() {
  auto& rng = Random::Shared();
  glm::vec3 a = m_SpawnArea;
  glm::vec3 p{rng.Range(-a.x, a.x), rng.Range(-a.y, a.y), rng.Range(-a.z, a.z)};
  // Halving makes m_SpawnArea the box's full size: an x of 20 gives -10 to 10 in the spawner's own
  // space.
  return GetNode().LocalToWorld(p / 2.f);
}

glm::vec3 AISpawner::RandomWaypoint() {
  const int n = static_cast<int>(Waypoints.size());
  // The pick needs two waypoints; with fewer, members hold at the spawner.
  if (n < 2) return GetNode().WorldPosition();
  // With two waypoints the range would be empty, so index 1 is taken directly. With five, the draw
  // gives 1 to 3.
  int i = n == 2 ? 1 : Draw(1, n - 1);
  return Waypoints[i] ? Waypoints[i]->WorldPosition() : GetNode().WorldPosition();
}

void AIMove::OnEnable() {
  if (m_Found) return;
  m_Found = true;
  Node* parent = GetNode().Parent();
  if (parent) m_AIManager = parent->GetInParent<AISpawner>();
  if (!m_AIManager) logging::Warn("swarm member {} has no spawner above it", GetNode().Name());
}

void AIMove::SetUpNPC() {
  float a = static_cast<float>(Draw(0, 4));
  GetNode().localScale += glm::vec3(1.5f * a, a, a);
}

// Refuses the waypoint used last and returns false, so OnFrame asks again next frame. Where only
// one waypoint can be picked, as with three, the member holds there after arriving. The speed is
// drawn per target and also drives the swim animation.
bool AIMove::CanFindTarget(float low, float high) {
  m_wayPoint = m_AIManager->RandomWaypoint();
  if (m_wayPoint == m_lastWaypoint) {
    m_wayPoint = m_AIManager->RandomWaypoint();
    return false;
  }
  m_lastWaypoint = m_wayPoint;
  m_speed = Random::Shared().Range(low, high);
  if (auto* anim = GetNode().GetInChildren<ProtoAnimator>()) anim->stateSpeeds[kSwimState] = m_speed;
  return true;
}

void AIMove::RotateNPC(glm::vec3 waypoint, float speed, float dt) {
  float a = static_cast<float>(Draw(1, 3));
  glm::quat look = LookRotation(waypoint - GetNode().WorldPosition());
  // The clamp keeps the turn from passing its goal: factor 2, speed 7 and a 0.1 second frame give
  // 1.4, which becomes 1.
  GetNode().localRotation = glm::slerp(GetNode().localRotation, look, glm::clamp(a * speed * dt, 0.f, 1.f));
}

void AIMove::OnFrame(float dt) {
  if (!m_AIManager) return;
  Node& node = GetNode();
  if (m_hasTarget) {
    RotateNPC(m_wayPoint, m_speed, dt);
    glm::vec3 p = node.WorldPosition(), to = m_wayPoint - p;
    float step = m_speed * dt, dist = glm::length(to);
    // Landing exactly on the waypoint lets the distance test below clear the target. It also keeps
    // a zero distance out of the division.
    node.SetWorldPosition(dist <= step ? m_wayPoint : p + to / dist * step);
  } else {
    m_hasTarget = CanFindTarget(kMinSpeed, kMaxSpeed);
  }
  if (glm::distance(node.WorldPosition(), m_wayPoint) < 1e-5f) m_hasTarget = false;
}
