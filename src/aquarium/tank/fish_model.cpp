#include "aquarium/tank/fish_model.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
// A flank turned further from the tank camera than this (the cosine of its
// normal with the view) is hidden behind the body and isn't drawn: both are
// drawn only near head-on, where each shows at its edge.
constexpr float kHiddenFlank = 0.3f;
}  // namespace

void FishModel::OnFrame(float dt) {
  m_Phase = std::fmod(m_Phase + dt * m_Speed * m_Beat * kTwoPi, kTwoPi * 64.f);
}

void FishModel::Collect(std::vector<gfx::MeshDraw>& out) const {
  if (!GetNode().ActiveInHierarchy()) return;
  glm::mat4 world = GetNode().WorldMatrix();
  // The tank camera looks along +z: the near flank's normal points to -z.
  glm::vec3 flank = glm::mat3(world) * glm::vec3(1, 0, 0);
  float toward = glm::length(flank) > 0.f ? -glm::normalize(flank).z : 1.f;
  bool nearShows = toward > -kHiddenFlank, farShows = toward < kHiddenFlank;
  for (const Part& p : m_Parts) {
    float angle = p.amplitude * std::sin(m_Phase - p.lag * kTwoPi * 0.25f);
    glm::mat4 local = glm::translate(glm::mat4(1.f), p.joint) * glm::rotate(glm::mat4(1.f), angle, p.axis) *
                      glm::translate(glm::mat4(1.f), -p.joint);
    if (nearShows) out.push_back({p.mesh, p.texture, world * local, m_Tint});
    if (farShows && p.meshFar) out.push_back({p.meshFar, p.texture, world * local, m_Tint});
  }
}
