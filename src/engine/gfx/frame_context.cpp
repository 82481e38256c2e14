#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/gfx/renderer.h"

namespace gfx {
namespace {
// Byte for byte: plain data of floats and ids, where any difference counts.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameBatch(const Batch& a, const Batch& b) {
  return a.texture == b.texture && a.blend == b.blend && a.shader == b.shader && a.clip == b.clip &&
         a.text == b.text && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

bool SameList(const DrawList& a, const DrawList& b) {
  return SameBytes(a.Vertices(), b.Vertices()) && SameBytes(a.Indices(), b.Indices()) &&
         std::ranges::equal(a.Batches(), b.Batches(), SameBatch);
}

bool SameMesh(const MeshDraw& a, const MeshDraw& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.model == b.model && a.tint == b.tint;
}

bool SamePass(const FrameContext::Pass& a, const FrameContext::Pass& b) {
  using Kind = FrameContext::Kind;
  if (a.kind != b.kind || a.target != b.target) return false;
  switch (a.kind) {
    case Kind::Canvas:
      return SameList(a.list, b.list);
    case Kind::Meshes:
      return a.camera.view == b.camera.view && a.camera.projection == b.camera.projection &&
             std::ranges::equal(a.meshes, b.meshes, SameMesh);
    case Kind::Clear:
      return a.color == b.color;
    case Kind::FullScreen:
      return a.shader == b.shader && a.source == b.source && a.source2 == b.source2 && a.color == b.color &&
             a.time == b.time;
  }
  return false;
}
}  // namespace

Camera Camera::Orthographic(glm::vec2 halfSize, float nearZ, float farZ) {
  Camera c;
  c.projection = glm::ortho(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearZ, farZ);
  return c;
}

Camera Camera::Perspective(float fovYRadians, float aspect, glm::vec3 eye, glm::vec3 target, float nearZ,
                           float farZ) {
  Camera c;
  c.view = glm::lookAt(eye, target, glm::vec3(0.f, 1.f, 0.f));
  c.projection = glm::perspective(fovYRadians, aspect, nearZ, farZ);
  return c;
}

glm::vec2 FrameContext::CanvasSize() const {
  float aspect = m_ScreenPx.x > 0 ? static_cast<float>(m_ScreenPx.y) / static_cast<float>(m_ScreenPx.x) : 1.f;
  return {kCanvasWidth, kCanvasWidth * aspect};
}

float FrameContext::CanvasPerPixel() const {
  return m_ScreenPx.x > 0 ? kCanvasWidth / static_cast<float>(m_ScreenPx.x) : 1.f;
}

bool FrameContext::WritesTargets() const {
  return std::ranges::any_of(Passes(), [](const Pass& p) { return p.target != 0; });
}

bool FrameContext::SamePicture(const FrameContext& other) const {
  return m_ScreenPx == other.m_ScreenPx && std::ranges::equal(Passes(), other.Passes(), SamePass);
}

void FrameContext::Begin(glm::ivec2 screenPx) {
  m_ScreenPx = screenPx;
  m_Used = 0;
}

FrameContext::Pass& FrameContext::Next(Kind kind, TargetId target) {
  if (m_Used == m_Passes.size()) m_Passes.emplace_back();
  Pass& p = m_Passes[m_Used++];
  p.kind = kind;
  p.target = target;
  p.list.Clear();
  p.meshes.clear();
  return p;
}

DrawList& FrameContext::Canvas(TargetId target) {
  if (m_Used > 0) {
    Pass& last = m_Passes[m_Used - 1];
    if (last.kind == Kind::Canvas && last.target == target) return last.list;
  }
  return Next(Kind::Canvas, target).list;
}

void FrameContext::Meshes(const Camera& camera, std::span<const MeshDraw> draws, TargetId target) {
  Pass& p = Next(Kind::Meshes, target);
  p.camera = camera;
  p.meshes.assign(draws.begin(), draws.end());
}

void FrameContext::Clear(TargetId target, glm::vec4 color) { Next(Kind::Clear, target).color = color; }

void FrameContext::FullScreen(PassShaderId shader, TextureId source, TargetId target, glm::vec4 params,
                              TextureId source2, std::optional<double> time) {
  Pass& p = Next(Kind::FullScreen, target);
  p.shader = shader;
  p.source = source;
  p.source2 = source2;
  p.color = params;
  p.time = time.value_or(Clock::Get().GameTime());
}

}  // namespace gfx
