#pragma once
// Setup steps shared by the scroll lists: both lay their cells out from the
// content's top-left corner and listen to their scroll view alone.
#include <functional>
#include <glm/glm.hpp>

#include "engine/ui/scroll_rect.h"

namespace scroll_list {

inline constexpr glm::vec2 kTopLeft{0.f, 1.f};

// Makes the node's pivot and anchors its top-left corner at its size.
inline void PinTopLeft(Node& node, glm::vec2 size) {
  node.pivot = kTopLeft;
  if (node.anchorMin != kTopLeft || node.anchorMax != kTopLeft) node.SetAnchors(kTopLeft, kTopLeft);
  node.sizeDelta = size;
}

// Drops the scroll view's other listeners and makes the owner's the only one.
inline void ListenAlone(ScrollRect& scroll, Component& owner, std::function<void(glm::vec2)> listener) {
  scroll.onValueChanged.Clear();
  scroll.onValueChanged.Add(owner, std::move(listener));
}

}  // namespace scroll_list
