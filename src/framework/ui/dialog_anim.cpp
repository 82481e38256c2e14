/*
 * Starts one of three tweens, picked by m_Type, for showing and another for closing. Scale and
 * Drop work on the referenced content and do nothing while that reference is empty; Fade needs no
 * content, as it drives a CanvasGroup on the component's own node, added if absent.
 */
#include "framework/ui/dialog_anim.h"

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"

namespace {
constexpr float kScaleShowSeconds = 0.5f;
constexpr float kScaleCloseSeconds = 0.3f;
constexpr float kDropShowSeconds = 1.f;
constexpr float kDropCloseSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;
}  // namespace

void DialogAnim::ShowAnim() {
  Node* content = m_ConetntTransform.Get();
  switch (m_Type) {
    case Type::Scale:
      if (!content) return;
      content->localScale = {0.f, 0.f, 1.f};
      tween::Scale(*content, glm::vec3(1.f), kScaleShowSeconds).Ease(Ease::OutBack);
      return;
    case Type::Drop:
      if (!content) return;
      // The tween ends at local zero, so the content must be one that rests at its parent's
      // origin; another resting place would be lost.
      content->localPosition = {0.f, kDropHeight, 0.f};
      tween::LocalMove(*content, glm::vec3(0.f), kDropShowSeconds).Ease(Ease::OutBounce);
      return;
    case Type::Fade:
      tween::Fade(GetNode().GetOrAdd<CanvasGroup>(), 1.f, kFadeSeconds);
      return;
  }
}

void DialogAnim::CloseAnim() {
  Node* content = m_ConetntTransform.Get();
  switch (m_Type) {
    case Type::Scale:
      if (content) tween::Scale(*content, glm::vec3(0.f), kScaleCloseSeconds).Ease(Ease::InBack);
      return;
    case Type::Drop:
      if (content)
        tween::LocalMove(*content, {0.f, kDropHeight, 0.f}, kDropCloseSeconds).Ease(Ease::InOutBack);
      return;
    case Type::Fade:
      tween::Fade(GetNode().GetOrAdd<CanvasGroup>(), 0.f, kFadeSeconds).Ease(Ease::InBack);
      return;
  }
}
