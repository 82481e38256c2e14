#pragma once
// A ribbon left behind a moving node (a flying coin's streak), drawn among
// the UI in its node's sorting. Points older than `time` fade out; the
// ribbon narrows from `startWidth` at the node to `endWidth` at its tail.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

class Trail : public Graphic {
 public:
  float time = 0.3f;
  float startWidth = 30.f;
  float endWidth = 0.f;
  glm::vec4 startColor{1.f};
  glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
  float minDistance = 4.f;  // canvas units between recorded points
  std::string spriteKey;

  void Clear() { m_Points.clear(); }
  size_t PointCount() const { return m_Points.size(); }

  void OnEnable() override { Clear(); }
  void OnFrame(float dt) override;
  void Emit(gfx::DrawList& out, const glm::mat4& toCanvas, float alpha, const gfx::Clip& clip) override;

 private:
  struct Point {
    glm::vec2 canvas;
    float age;
  };
  std::vector<Point> m_Points;
  std::vector<gfx::Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
};
