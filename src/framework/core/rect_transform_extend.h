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

namespace detail {
// Writes one vector of the component's node (or one axis of it) and hands the
// component back, so the position and scale setters share one body.
template <class C>
C& SetVec(C& c, glm::vec3 Node::*field, glm::vec3 v) {
  c.GetNode().*field = v;
  return c;
}
template <class C>
C& SetAxis(C& c, glm::vec3 Node::*field, glm::length_t axis, float v) {
  (c.GetNode().*field)[axis] = v;
  return c;
}
// The node's vector with x and y replaced and its z kept.
template <class C>
glm::vec3 WithXY(const C& c, glm::vec3 Node::*field, float x, float y) {
  return {x, y, (c.GetNode().*field).z};
}
}  // namespace detail

template <class C>
C& LocalPosition(C& c, glm::vec3 p) {
  return detail::SetVec(c, &Node::localPosition, p);
}
template <class C>
C& LocalPosition(C& c, float x, float y, float z) {
  return LocalPosition(c, glm::vec3(x, y, z));
}
template <class C>
C& LocalPosition(C& c, float x, float y) {
  return LocalPosition(c, detail::WithXY(c, &Node::localPosition, x, y));
}
template <class C>
C& LocalPositionX(C& c, float x) {
  return detail::SetAxis(c, &Node::localPosition, 0, x);
}
template <class C>
C& LocalPositionY(C& c, float y) {
  return detail::SetAxis(c, &Node::localPosition, 1, y);
}
template <class C>
C& LocalPositionZ(C& c, float z) {
  return detail::SetAxis(c, &Node::localPosition, 2, z);
}
template <class C>
C& LocalPositionIdentity(C& c) {
  return LocalPosition(c, glm::vec3(0.f));
}

template <class C>
C& LocalScale(C& c, glm::vec3 s) {
  return detail::SetVec(c, &Node::localScale, s);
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
  return LocalScale(c, detail::WithXY(c, &Node::localScale, x, y));
}
template <class C>
C& LocalScaleX(C& c, float x) {
  return detail::SetAxis(c, &Node::localScale, 0, x);
}
template <class C>
C& LocalScaleY(C& c, float y) {
  return detail::SetAxis(c, &Node::localScale, 1, y);
}
template <class C>
C& LocalScaleZ(C& c, float z) {
  return detail::SetAxis(c, &Node::localScale, 2, z);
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
