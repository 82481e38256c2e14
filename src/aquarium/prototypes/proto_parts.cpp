#include "aquarium/prototypes/proto_parts.h"

#include <glm/geometric.hpp>

namespace {
std::map<std::string, float, std::less<>>& Axes() {
  // The transparent comparison lets Get search by string_view without building a string.
  static std::map<std::string, float, std::less<>> axes;
  return axes;
}

void Collect(const Node& node, glm::vec3 centre, float radius, std::vector<SphereCollider*>& out) {
  // An inactive node hides its whole subtree from the query.
  if (!node.ActiveSelf()) return;
  if (auto* c = node.Get<SphereCollider>()) {
    float reach = radius + c->radius;
    // Touching counts: radii 1 and 0.5 meet at distance 1.5.
    if (glm::distance(node.WorldPosition(), centre) <= reach) out.push_back(c);
  }
  for (const auto& child : node.Children()) Collect(*child, centre, radius, out);
}
}  // namespace

std::vector<SphereCollider*> OverlapSphere(const Node& root, glm::vec3 centre, float radius) {
  std::vector<SphereCollider*> out;
  Collect(root, centre, radius, out);
  return out;
}

void Body2D::OnFrame(float dt) { GetNode().localPosition += glm::vec3(velocity * dt, 0.f); }

float InputAxis::Get(std::string_view name) {
  auto it = Axes().find(name);
  return it == Axes().end() ? 0.f : it->second;
}

void InputAxis::Set(std::string_view name, float value) { Axes()[std::string(name)] = value; }

std::vector<std::string>& DebugLabels::Frame() {
  static std::vector<std::string> labels;
  return labels;
}

glm::quat LookRotation(glm::vec3 dir) {
  float len = glm::length(dir);
  if (len <= 0.f) return glm::quat(1.f, 0.f, 0.f, 0.f);
  glm::vec3 f = dir / len;
  glm::vec3 up{0.f, 1.f, 0.f};
  // A nearly vertical direction would leave the cross product close to zero, so z serves as up
  // instead.
  if (std::abs(glm::dot(f, up)) > 0.9999f) up = {0.f, 0.f, 1.f};
  glm::vec3 r = glm::normalize(glm::cross(up, f));
  glm::vec3 u = glm::cross(f, r);
  // The columns are the images of x, y and z, so +z lands on `f`.
  return glm::quat_cast(glm::mat3(r, u, f));
}
