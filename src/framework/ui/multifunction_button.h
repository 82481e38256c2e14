#pragma once
// A button with the click sound, a one-shot guard (it works once until the
// owner re-arms it) and an optional pop-in. Sits on the node of a Button;
// the dialog that builds it owns it.
#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class MultifunctionButton : public Component {
 public:
  bool AutoPlayClickSound = true;
  bool OneClick = true;
  // Starts at scale 0 and waits for ShowButton.
  bool DelayShow = false;

  void OnCreate() override;
  // Replaces the listener; each call adds one more click handler.
  void AddListener(std::function<void()> clickListener);
  // Re-arms a one-shot button.
  void SetEnable(bool enable) { _clickEnable = enable; }
  void ShowButton(bool anim, std::function<void()> showAnimCompleteListener);
  void OnButtonClick();

 private:
  Ref<Button> _button;
  std::function<void()> _clickListener;
  bool _clickEnable = true;
};
