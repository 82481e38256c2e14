/*
 * Adds up the active children's sizes along the axis, then walks a cursor from one end to place
 * each centre. It runs every frame, so shown, hidden or resized children are picked up.
 */
#include "framework/ui/kit/stack.h"

#include <vector>

#include "engine/scene/node.h"

namespace kit {

void Stack::Arrange() {
  Node& self = GetNode();
  const bool across = axis == Axis::Horizontal;
  std::vector<Node*> items;
  float total = 0.f;
  for (const auto& child : self.Children()) {
    if (!child->ActiveSelf()) continue;
    items.push_back(child.get());
    glm::vec2 size = child->RectSize();
    total += across ? size.x : size.y;
  }
  if (items.empty()) return;
  total += spacing * static_cast<float>(items.size() - 1);
  // Rows run left to right, columns top to bottom.
  float cursor = across ? -total / 2.f : total / 2.f;
  for (Node* item : items) {
    glm::vec2 size = item->RectSize();
    float extent = across ? size.x : size.y;
    // Two 100 wide items with spacing 24 total 224: the cursor starts at -112 and the centres land
    // at -62 and 62.
    float centre = across ? cursor + extent / 2.f : cursor - extent / 2.f;
    if (across)
      item->localPosition.x = centre;
    else
      item->localPosition.y = centre;
    cursor += across ? extent + spacing : -(extent + spacing);
  }
}

}  // namespace kit
