#pragma once
// The ring that answers a touch on the home screen: shown where the finger
// presses, it swells and fades, and goes back to the asset pool.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

class DownEffect : public Component {
 public:
  static constexpr float kRecycleSeconds = 0.92f;

  Ref<Node> m_Rect;

  // The pool's template.
  static Node& Build(Node& parent);

  void Show(glm::vec3 world);
  void Recycle();
};
