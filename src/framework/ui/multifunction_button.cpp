/*
 * Passes the Button's click through an optional sound and a one-shot guard to a single stored
 * listener. ShowButton brings the node to full scale, at once or with a pop.
 */
#include "framework/ui/multifunction_button.h"

#include "engine/scene/node.h"
#include "framework/media/audio_manager.h"

namespace {
constexpr float kShowOvershoot = 1.2f;
constexpr float kShowUpSeconds = 0.2f;
constexpr float kShowDownSeconds = 0.1f;
}  // namespace

void MultifunctionButton::OnCreate() {
  _button = GetNode().Get<Button>();
  if (DelayShow) GetNode().localScale = glm::vec3(0.f);
}

void MultifunctionButton::AddListener(std::function<void()> clickListener) {
  _clickListener = std::move(clickListener);
  // Covers a call made before OnCreate has found the button.
  if (!_button) _button = GetNode().Get<Button>();
  if (_button) _button->onClick.Add(*this, [this] { OnButtonClick(); });
}

void MultifunctionButton::OnButtonClick() {
  if (AutoPlayClickSound) AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  if (OneClick) {
    if (!_clickEnable) return;
    // Spent before the listener runs, so the listener itself may re-arm the button through
    // SetEnable.
    _clickEnable = false;
  }
  if (_clickListener) _clickListener();
}

void MultifunctionButton::ShowButton(bool anim, std::function<void()> showAnimCompleteListener) {
  if (!anim) {
    GetNode().localScale = glm::vec3(1.f);
    if (showAnimCompleteListener) showAnimCompleteListener();
    return;
  }
  tween::Sequence seq = tween::NewSequence();
  // Grows to 1.2 in 0.2 seconds, then settles at 1 in another 0.1.
  seq.Append(tween::Scale(GetNode(), kShowOvershoot, kShowUpSeconds))
      .Append(tween::Scale(GetNode(), 1.f, kShowDownSeconds));
  if (showAnimCompleteListener) seq.OnComplete(*this, std::move(showAnimCompleteListener));
}
