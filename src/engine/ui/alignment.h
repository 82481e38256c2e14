#pragma once
// Where content sits inside a rectangle: texts in their box, children in a
// layout.
#include <glm/glm.hpp>

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

namespace ui {
// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline glm::vec2 AlignFactor(TextAnchor a) {
  auto i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}
}  // namespace ui
