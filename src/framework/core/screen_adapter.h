#pragma once
// Fits a UI scaler to the screen's shape: a screen narrower than the scaler's
// reference matches its width, a wider one its height. It sits on the node of
// the scaler it fits and fits it when it starts.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

// The reference size of a canvas and whether it is matched by width (0) or
// by height (1).
class UiScaler : public Component {
 public:
  glm::vec2 referenceResolution{1080.f, 1920.f};
  float matchWidthOrHeight = 0.f;
};

class ScreenAdapter : public Component {
 public:
  // 0 (match the width) when the screen is narrower than the reference, else 1.
  static float MatchFor(glm::ivec2 screen, glm::vec2 reference);

  void OnStart() override { AutoSetAdapt(); }
  // Fits the scaler on this node, if there is one.
  void AutoSetAdapt();
  static void AutoSetAdapt(UiScaler* scaler);
};

// A placeholder the scenes carry; it does nothing.
class InputSystemWarning : public Component {
 public:
  void OnCreate() override {}
};
