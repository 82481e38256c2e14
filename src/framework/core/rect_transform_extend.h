#pragma once
// Anchor and pivot presets of a UI rectangle, and chainable setters of the
// local position and scale for any component's node.
#include <glm/glm.hpp>

#include "engine/scene/node.h"

enum class AnchorPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

namespace RectTransformExtend {

// Sets the anchored position to the offset first, then the anchors
// (BottomStretch leaves them as they are).
void SetAnchor(Node& node, AnchorPresets preset, float offsetX = 0.f, float offsetY = 0.f);
void SetPivot(Node& node, PivotPresets preset);

template <class C>
C& LocalPosition(C& c, glm::vec3 p) {
  c.GetNode().localPosition = p;
  return c;
}
template <class C>
C& LocalPosition(C& c, float x, float y, float z) {
  return LocalPosition(c, glm::vec3(x, y, z));
}
template <class C>
C& LocalPosition(C& c, float x, float y) {
  return LocalPosition(c, glm::vec3(x, y, c.GetNode().localPosition.z));
}
template <class C>
C& LocalPositionX(C& c, float x) {
  c.GetNode().localPosition.x = x;
  return c;
}
template <class C>
C& LocalPositionY(C& c, float y) {
  c.GetNode().localPosition.y = y;
  return c;
}
template <class C>
C& LocalPositionZ(C& c, float z) {
  c.GetNode().localPosition.z = z;
  return c;
}
template <class C>
C& LocalPositionIdentity(C& c) {
  return LocalPosition(c, glm::vec3(0.f));
}
template <class C>
C& LocalScale(C& c, glm::vec3 s) {
  c.GetNode().localScale = s;
  return c;
}
template <class C>
C& LocalScale(C& c, float s) {
  return LocalScale(c, glm::vec3(s));
}
template <class C>
C& LocalScale(C& c, float x, float y, float z) {
  return LocalScale(c, glm::vec3(x, y, z));
}
template <class C>
C& LocalScale(C& c, float x, float y) {
  return LocalScale(c, glm::vec3(x, y, c.GetNode().localScale.z));
}
template <class C>
C& LocalScaleX(C& c, float x) {
  c.GetNode().localScale.x = x;
  return c;
}
template <class C>
C& LocalScaleY(C& c, float y) {
  c.GetNode().localScale.y = y;
  return c;
}
template <class C>
C& LocalScaleZ(C& c, float z) {
  c.GetNode().localScale.z = z;
  return c;
}
template <class C>
C& LocalScaleIdentity(C& c) {
  return LocalScale(c, glm::vec3(1.f));
}
template <class C>
glm::vec3 GetLocalPosition(const C& c) {
  return c.GetNode().localPosition;
}
template <class C>
glm::vec3 GetLocalScale(const C& c) {
  return c.GetNode().localScale;
}

}  // namespace RectTransformExtend
