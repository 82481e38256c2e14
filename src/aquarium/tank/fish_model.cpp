#include "aquarium/tank/fish_model.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void FishModel::OnFrame(float dt) {
  m_Phase = std::fmod(m_Phase + dt * m_Speed * m_Beat * kTwoPi, kTwoPi * 64.f);
}

void FishModel::Collect(std::vector<gfx::MeshDraw>& out) const {
  if (!GetNode().ActiveInHierarchy()) return;
  glm::mat4 world = GetNode().WorldMatrix();
  for (const Part& p : m_Parts) {
    float angle = p.amplitude * std::sin(m_Phase - p.lag * kTwoPi * 0.25f);
    glm::mat4 local = glm::translate(glm::mat4(1.f), p.joint) * glm::rotate(glm::mat4(1.f), angle, p.axis) *
                      glm::translate(glm::mat4(1.f), -p.joint);
    out.push_back({p.mesh, p.texture, world * local, m_Tint});
  }
}
