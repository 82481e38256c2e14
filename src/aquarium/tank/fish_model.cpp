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
// A fish that climbs or dives steeply is drawn at most this steep (sine
// of the angle): it swims its way all the same, nose a little up or down.
constexpr float kSteepestShown = 0.5f;
// A fish that swims toward the camera or away from it is drawn turned no
// further from side-on than this (the cosine of its flank's normal with
// the view, at least): the drawing is of its side, so a fish shows its
// side's art, eye and all, at every heading. Past head-on it is drawn
// turned the other way, with its other flank.
constexpr float kLeastFlankShown = 0.5f;

// The model's world matrix with its climb or dive drawn no steeper than
// kSteepestShown, turned about its own origin.
glm::mat4 Levelled(const glm::mat4& world) {
  glm::vec3 forward = glm::mat3(world) * glm::vec3(0, 0, 1);
  float len = glm::length(forward);
  if (len <= 0.f) return world;
  glm::vec3 f = forward / len;
  if (std::abs(f.y) <= kSteepestShown) return world;
  glm::vec2 flat{f.x, f.z};
  float across = glm::length(flat);
  // Straight up or down: keep the drawing's facing toward +z.
  glm::vec2 way = across > 1e-4f ? flat / across : glm::vec2(0.f, 1.f);
  float y = std::copysign(kSteepestShown, f.y), c = std::sqrt(1.f - y * y);
  glm::vec3 to{way.x * c, y, way.y * c};
  glm::vec3 axis = glm::cross(f, to);
  float s = glm::length(axis);
  if (s < 1e-6f) return world;
  float angle = std::atan2(s, glm::dot(f, to));
  glm::mat4 turn = glm::rotate(glm::mat4(1.f), angle, axis / s);
  glm::vec3 at{world[3]};
  glm::mat4 out = turn * glm::mat4(glm::mat3(world));
  out[3] = glm::vec4(at, 1.f);
  return out;
}

// The model's world matrix turned round the upright, about its own
// origin, so that a flank faces the camera by at least kLeastFlankShown.
glm::mat4 SideShown(const glm::mat4& world) {
  glm::vec3 flank = glm::mat3(world) * glm::vec3(1, 0, 0);
  glm::vec2 across{flank.x, flank.z};  // the flank's normal in the ground plane
  float len = glm::length(across);
  if (len <= 1e-6f) return world;
  // The camera looks along +z: the flank seen is the one whose normal points to -z.
  float phi = std::atan2(across.x, across.y);
  float seen = -across.y / len;
  if (std::abs(seen) >= kLeastFlankShown) return world;
  float wanted = std::acos(seen >= 0.f ? -kLeastFlankShown : kLeastFlankShown);
  float turnBy = std::copysign(wanted, phi) - phi;
  glm::vec3 at{world[3]};
  glm::mat4 out = glm::rotate(glm::mat4(1.f), turnBy, glm::vec3(0, 1, 0)) * glm::mat4(glm::mat3(world));
  out[3] = glm::vec4(at, 1.f);
  return out;
}
}  // namespace

void FishModel::OnFrame(float dt) {
  m_Phase = std::fmod(m_Phase + dt * m_Speed * m_Beat * kTwoPi, kTwoPi * 64.f);
}

glm::mat4 FishModel::DrawnMatrix() const { return SideShown(Levelled(GetNode().WorldMatrix())); }

void FishModel::Collect(std::vector<gfx::MeshDraw>& out) const {
  if (!GetNode().ActiveInHierarchy()) return;
  glm::mat4 world = DrawnMatrix();
  // The tank camera looks along +z: the near flank's normal points to -z.
  glm::vec3 flank = glm::mat3(world) * glm::vec3(1, 0, 0);
  float toward = glm::length(flank) > 0.f ? -glm::normalize(flank).z : 1.f;
  bool nearShows = toward > -kHiddenFlank, farShows = toward < kHiddenFlank;
  for (const Part& p : m_Parts) {
    float angle = p.amplitude * std::sin(m_Phase - p.lag * kTwoPi * 0.25f);
    glm::mat4 local = glm::translate(glm::mat4(1.f), p.joint) * glm::rotate(glm::mat4(1.f), angle, p.axis) *
                      glm::translate(glm::mat4(1.f), -p.joint);
    if (p.core) {
      out.push_back({p.mesh, p.texture, world * local, m_Tint});
      continue;
    }
    if (nearShows) out.push_back({p.mesh, p.texture, world * local, m_Tint});
    if (farShows && p.meshFar) out.push_back({p.meshFar, p.texture, world * local, m_Tint});
  }
}
