#pragma once
// The splash of a fish dropping into the tank: a burst of bubbles that
// spread, rise and fade round the point where it lands. The tank makes one
// under a newly added fish, which destroys it a few seconds later.
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/scene/component.h"

class WaterSplash : public Component {
 public:
  static constexpr int kBubbles = 12;
  static constexpr float kLife = 1.4f;  // seconds a bubble shows

  // The template: a new splash under `parent`.
  static Node& Build(Node& parent);

  void OnCreate() override;
  void OnFrame(float dt) override;
  // Appends the bubbles still showing to a draw list.
  void Collect(std::vector<gfx::MeshDraw>& out) const;
  float Age() const { return m_Age; }

 private:
  struct Bubble {
    glm::vec3 way{0.f};  // tank units a second
    float size = 0.f;
    float delay = 0.f;
  };
  std::vector<Bubble> m_Bubbles;
  float m_Age = 0.f;
};
