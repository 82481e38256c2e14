#pragma once
// What the test driver sees of the UI: the visible texts and buttons with
// their rectangles on screen, and whether a tap at a point would reach a
// node now (nothing covering it, nothing disabling it).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace ui {

struct VisibleItem {
  enum class Kind { Text, Button };
  Kind kind = Kind::Text;
  std::string path;                          // names from the root, joined by '/'
  std::string text;                          // the label (a button's first text below it)
  glm::vec2 screenMin{0.f}, screenMax{0.f};  // pixels, top-left origin
  bool interactable = true;
  bool reachable = false;  // a tap at the centre reaches it
};

std::vector<VisibleItem> ListVisible();
// Whether a tap at this screen point would be handled by `node`.
bool WouldReach(const Node& node, glm::vec2 screenPx);
std::string PathOf(const Node& node);

}  // namespace ui
