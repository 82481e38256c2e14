#pragma once
// Optional show and close motions a dialog template can carry on its
// content: a scale pop, a drop from above or a fade. Neither closes, hides
// or destroys anything, nor reports its end.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class DialogAnim : public Component {
 public:
  enum class Type { Scale = 0, Drop = 1, Fade = 2 };
  static constexpr float kDropHeight = 2000.f;
  Type m_Type = Type::Scale;
  // What Scale and Drop move.
  Ref<Node> m_ConetntTransform;

  void ShowAnim();
  void CloseAnim();
};
