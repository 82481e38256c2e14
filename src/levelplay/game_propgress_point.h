#pragma once
// A marker on a progress bar that tells where it stands and how large it
// should be drawn. No bar uses one yet.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class GamePropgressPoint : public Component {
 public:
  Ref<Node> CurRectTransform;
  bool NeedScale = false;
  glm::vec3 CurScale{1.f, 1.f, 1.f};

  void OnCreate() override { CurRectTransform = Ref<Node>(GetNode()); }
  float GetPosY() const { return CurRectTransform ? CurRectTransform->AnchoredPosition().y : 0.f; }
  glm::vec3 GetScaleValue() const { return CurScale; }
};
