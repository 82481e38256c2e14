#pragma once
// What one falling reward is, as its template marks it. It carries data
// only; the falling item's template owns it.
#include "engine/scene/component.h"

class FallItem : public Component {
 public:
  enum class Type { Coins = 0, Diamond = 1, Bomb = 2, Fish = 3, Lightning = 4 };

  Type type = Type::Coins;
};
