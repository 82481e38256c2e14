#pragma once
// Lays its active children side by side or top to bottom, centred on its own
// origin, each by its rectangle's size. The kit's rows and columns.
#include "engine/scene/component.h"

namespace kit {

class Stack : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  Axis axis = Axis::Horizontal;
  float spacing = 24.f;

  void OnStart() override { Arrange(); }
  void OnFrame(float) override { Arrange(); }
  // Places the children now (after adding some in a build).
  void Arrange();
};

}  // namespace kit
