#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/renderer.h"

namespace gfx {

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
                              TextureId source2) {
  Pass& p = Next(Kind::FullScreen, target);
  p.shader = shader;
  p.source = source;
  p.source2 = source2;
  p.color = params;
}

}  // namespace gfx
