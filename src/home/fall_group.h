#pragma once
// The parts of a falling-reward group as its template sets them: the coin
// and diamond objects that fall, where the coins end, the spots they fall
// from and the button that collects them. It carries data only; the group's
// template owns it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

class FallGroup : public Component {
 public:
  Ref<Node> FallCoinsObj;
  Ref<Node> FallDiamondbj;
  Ref<Node> CoinsEndRectTransform;
  Ref<Node> Pos;
  Ref<::Button> Button;
  std::vector<glm::vec3> _posList;
};
