#pragma once
// A water drop that jumps from a taken tile to the level's drop collector.
// The level controller builds one under the collector for each drop taken;
// it is left inactive once it has landed.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

class WaterDropAni : public Component {
 public:
  // A drop under the collector, hidden until it is shown.
  static WaterDropAni& Build(Node& collector);

  Ref<Node> m_Obj;
  Ref<Node> m_Rect;
  std::vector<Ref<Node>> m_Particles;
  std::vector<Ref<Node>> m_Trails;

  void Show(glm::vec3 worldStart, bool isComplete);
  void CollectMove(glm::vec3 worldStart, std::function<void()> done);
  void CollectMove(std::function<void()> done);
  void WaitMove();
  void RandomMove(glm::vec3 worldStart);
  void InitAni();

  // The flight from an offset to the collector: its time and jump height.
  static float FlightSeconds(glm::vec2 offset);
  static float JumpHeight(glm::vec2 offset);
  // The drawing order that Show gave the drop's effects and trails.
  int ParticleOrder() const { return m_ParticleOrder; }
  int TrailOrder() const { return m_TrailOrder; }

 private:
  Node& Rect() { return m_Rect ? *m_Rect : GetNode(); }
  tween::Sequence m_Ani;
  int m_ParticleOrder = 0;
  int m_TrailOrder = 0;
};
