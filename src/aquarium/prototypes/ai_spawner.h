#pragma once
// An early swarm spawner: groups of members spawned at random points of a
// box round it, every few seconds up to each group's cap, each member
// swimming between the spawner's waypoints. Nothing in the game places one.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// One spawn group; `m_template` builds a member under a parent.
class AIObjects {
 public:
  std::string m_aiGroupsName;
  std::function<Node&(Node& parent)> m_template;
  int m_maxAI = 0;
  int m_spawnRate = 0;
  int m_maxSpawnAmount = 0;
  bool m_enableSpawner = false;
  bool m_randomizeStats = false;

  AIObjects() = default;
  AIObjects(std::string name, std::function<Node&(Node&)> tmpl, int maxAI, int spawnRate, int spawnAmount,
            bool randomizeStats)
      : m_aiGroupsName(std::move(name)),
        m_template(std::move(tmpl)),
        m_maxAI(maxAI),
        m_spawnRate(spawnRate),
        m_maxSpawnAmount(spawnAmount),
        m_randomizeStats(randomizeStats) {}

  const std::string& AIGroupName() const { return m_aiGroupsName; }
  const std::function<Node&(Node&)>& ObjectTemplate() const { return m_template; }
  int maxAI() const { return m_maxAI; }
  int spawnRate() const { return m_spawnRate; }
  int spawnAmount() const { return m_maxSpawnAmount; }
  bool randomizeStats() const { return m_randomizeStats; }
  bool enableSpawner() const { return m_enableSpawner; }
  void setValues(int maxAI, int spawnRate, int spawnAmount) {
    m_maxAI = maxAI, m_spawnRate = spawnRate, m_maxSpawnAmount = spawnAmount;
  }
};

class AISpawner : public Component {
 public:
  std::vector<Ref<Node>> Waypoints;
  float m_SpawnTimer = 1.f;
  glm::vec4 m_SpawnColor{1.f};
  glm::vec3 m_SpawnArea{20.f, 10.f, 20.f};
  std::array<AIObjects, 5> AIObject;
  Ref<Node> m_AIGroupSpawn;

  float spawnTimer() const { return m_SpawnTimer; }
  glm::vec3 spawnArea() const { return m_SpawnArea; }

  glm::vec3 RandomWaypoint();
  glm::vec3 RandomPosition();
  void SpawnNPC();

  void OnEnable() override;
  void OnFrame(float) override {}

 private:
  void GetWaypoints();
  void RandomiseGroups();
  void CreateAIGroups();
  Routine SpawnRounds();
  bool m_Started = false;
};

class AIMove : public Component {
 public:
  Ref<AISpawner> m_AIManager;
  bool m_hasTarget = false;
  glm::vec3 m_wayPoint{0.f};
  glm::vec3 m_lastWaypoint{0.f};
  float m_speed = 0.f;
  // Declared with the rest and never used.
  bool m_isTurning = false;

  void SetUpNPC();
  void OnEnable() override;
  void OnFrame(float dt) override;

 private:
  bool CanFindTarget(float low, float high);
  void RotateNPC(glm::vec3 waypoint, float speed, float dt);
  bool m_Found = false;
};
