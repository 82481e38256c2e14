#pragma once
// The pressed look of a kit button: while the finger is down its face turns
// to the sunk sprite and the label sinks with it. The kit adds it to every
// button it builds.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace kit {

class PressLook : public Component {
 public:
  Ref<Selectable> control;
  Ref<Image> face;
  Ref<Node> label;
  std::string normalSprite;
  std::string pressedSprite;
  float sink = 0.f;

  void OnFrame(float dt) override;
  void OnDisable() override { Apply(false); }

 private:
  void Apply(bool pressed);
  bool m_Shown = false;
};

}  // namespace kit
