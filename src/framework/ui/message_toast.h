#pragma once
// One toast: a short message that rises and fades out by itself, made from
// the kit's toast face. UIManager keeps a few in a pool and shows at most
// three at once.
#include <functional>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

class MessageToast : public Component {
 public:
  static constexpr size_t kLongMessage = 36;  // UTF-16 units
  static constexpr float kLongSize = 40.f;
  static constexpr float kShortSize = 50.f;

  // The template.
  static MessageToast& Create(Node& parent);

  Ref<Node> m_Rect;
  Ref<Text> m_MessageText;
  Ref<CanvasGroup> m_CanvasGroup;
  tween::Sequence m_Ani;

  // Shows the message; onComplete runs once it has faded out, unless the
  // toast is reused for another message first.
  void Show(std::string_view message, std::function<void()> onComplete);
};
