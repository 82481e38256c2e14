#pragma once
// Plays one of the standard show or hide presets of a dialog on its content
// and opacity group, and reports the end once. A plain object: the tweens it
// starts die with the content, and the end is skipped once its owner is gone.
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "framework/ui/ui_data.h"

class CanvasGroup;

class UIAnimation {
 public:
  // `owner` decides whether the end callbacks still run.
  explicit UIAnimation(const Tracked& owner) : m_Owner(owner) {}
  UIAnimation(const Tracked& owner, std::function<void()> onShow, std::function<void()> onHide)
      : m_Owner(owner),
        _onShowAnimationComplete(std::move(onShow)),
        _onHideAnimationComplete(std::move(onHide)) {}

  UIAnimation& SetShowAnimationComplete(std::function<void()> fn) {
    _onShowAnimationComplete = std::move(fn);
    return *this;
  }
  UIAnimation& SetHideAnimationComplete(std::function<void()> fn) {
    _onHideAnimationComplete = std::move(fn);
    return *this;
  }

  // `group` may be null: the opacity steps are then left out.
  UIAnimation& Show(PanelShowType type, Node& content, CanvasGroup* group);
  UIAnimation& Hide(PanelHideType type, Node& content, CanvasGroup* group);

 private:
  const Tracked& m_Owner;
  std::function<void()> _onShowAnimationComplete;
  std::function<void()> _onHideAnimationComplete;
};
