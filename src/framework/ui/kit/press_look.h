#pragma once
// The pressed look of a kit button: while the finger is down its face turns
// to the sunk sprite, a shade darker, and the label and the icons riding on
// it sink with it. The kit adds it to every button it builds.
#include <string>
#include <vector>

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

  // Another node that sinks with the face (an icon placed on it).
  void Ride(Node& node) { m_Riders.emplace_back(node); }

  void OnFrame(float dt) override;
  void OnDisable() override { Apply(false); }

 private:
  void Apply(bool pressed);
  bool m_Shown = false;
  glm::vec4 m_FaceColor{1.f};
  std::vector<Ref<Node>> m_Riders;
};

}  // namespace kit
