#include "levelplay/guide_mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace {
// Segments of a round hole's edge; a multiple of eight puts a segment end
// on each corner of the square around it.
constexpr int kRoundSegments = 64;

void AddFreeQuad(UiMesh& mesh, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec4 color) {
  for (glm::vec2 p : {a, b, c, d}) mesh.vertices.push_back({p, {0.5f, 0.5f}, color});
}

// Where the ray from the square's centre at `angle` leaves the square.
glm::vec2 OnSquare(const Rect& square, float angle) {
  glm::vec2 dir{std::cos(angle), std::sin(angle)};
  glm::vec2 half = square.Size() * 0.5f;
  float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
  float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
  return square.Center() + dir * std::min(tx, ty);
}
}  // namespace

void GuideMask::SetTarget(Type type, glm::vec2 size, glm::vec3 world) {
  if (type == Type::None) {
    ShowClickButton();
    return;
  }
  _type = type, _sizeV2 = size, _targetPosition = world;
  GetNode().SetActive(true);
  ShowCubeMask(true);
  bool hole = type == Type::Round || type == Type::Rectangle || type == Type::FishMask;
  if (!MaskRectTransform) {
    SetHole(std::nullopt);
    return;
  }
  // Only the round hole has a ring of its own.
  MaskRectTransform->SetActive(type == Type::Round);
  MaskRectTransform->SetSize(size);
  MaskRectTransform->SetWorldPosition(world);
  if (!hole) {
    SetHole(std::nullopt);
    return;
  }
  SetHole(Hole{
      .centre = glm::vec2(MaskRectTransform->localPosition), .size = size, .round = type == Type::Round});
}

void GuideMask::Hide() {
  GetNode().SetActive(false);
  ShowCubeMask(false);
}

void GuideMask::ShowClickButton() {
  _type = Type::None;
  GetNode().SetActive(true);
  ShowCubeMask(false);
  if (MaskRectTransform) MaskRectTransform->SetActive(false);
  SetHole(std::nullopt);
}

// Only the tap button hands taps on; the other types just keep them from
// what lies below.
void GuideMask::OnPointerClick(const PointerEvent&) {
  if (_type == Type::None && m_Click) m_Click();
}

void GuideMask::SetHole(std::optional<Hole> hole) {
  m_Hole = hole;
  SetDirty();
}

bool GuideMask::IsRaycastLocationValid(glm::vec2 local) const {
  if (!m_Hole) return true;
  glm::vec2 d = glm::abs(local - m_Hole->centre);
  return d.x > m_Hole->size.x * 0.5f || d.y > m_Hole->size.y * 0.5f;
}

void GuideMask::Build(UiMesh& mesh) {
  Rect all = GetNode().LocalRect();
  if (!m_Hole) {
    mesh.AddQuad(all, {0, 0}, {1, 1}, m_Color);
    return;
  }
  glm::vec2 half = m_Hole->size * 0.5f;
  Rect hole{glm::max(m_Hole->centre - half, all.min), glm::min(m_Hole->centre + half, all.max)};
  // Four bands round the hole: below, above, then left and right of it.
  mesh.AddQuad({all.min, {all.max.x, hole.min.y}}, {0, 0}, {1, 1}, m_Color);
  mesh.AddQuad({{all.min.x, hole.max.y}, all.max}, {0, 0}, {1, 1}, m_Color);
  mesh.AddQuad({{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, {0, 0}, {1, 1}, m_Color);
  mesh.AddQuad({{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, {0, 0}, {1, 1}, m_Color);
  if (m_Hole->round) BuildRoundEdge(mesh, hole);
}

// Fills the corners between the round hole and its square, one thin quad
// per edge segment, from the circle out to the square.
void GuideMask::BuildRoundEdge(UiMesh& mesh, const Rect& square) const {
  glm::vec2 centre = square.Center();
  glm::vec2 radius = square.Size() * 0.5f;
  constexpr float kStep = 2.f * std::numbers::pi_v<float> / kRoundSegments;
  for (int i = 0; i < kRoundSegments; ++i) {
    float a0 = i * kStep, a1 = (i + 1) * kStep;
    glm::vec2 in0 = centre + glm::vec2(std::cos(a0), std::sin(a0)) * radius;
    glm::vec2 in1 = centre + glm::vec2(std::cos(a1), std::sin(a1)) * radius;
    AddFreeQuad(mesh, in0, in1, OnSquare(square, a1), OnSquare(square, a0), m_Color);
  }
}
