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

// What a list takes from its scroll view at its first Init.
struct Parts {
  Ref<ScrollRect> scroll;
  Ref<Node> content;
  glm::vec2 cellSize{0.f}, contentSize{0.f};
};

// Finds the list's scroll view (on the list's own node) and its content,
// pins the content and the template cell top-left at their sizes, hides the
// cell, and makes `listener` the view's only listener.
inline Parts SetUp(Component& list, Node* cell, std::function<void(glm::vec2)> listener) {
  Parts parts;
  parts.scroll = list.GetNode().Get<ScrollRect>();
  if (parts.scroll) parts.content = parts.scroll->content;
  if (cell) {
    parts.cellSize = cell->RectSize();
    PinTopLeft(*cell, parts.cellSize);
    cell->SetActive(false);
  }
  if (Node* content = parts.content.Get()) {
    parts.contentSize = content->RectSize();
    PinTopLeft(*content, parts.contentSize);
  }
  if (parts.scroll) ListenAlone(*parts.scroll, list, std::move(listener));
  return parts;
}

}  // namespace scroll_list
