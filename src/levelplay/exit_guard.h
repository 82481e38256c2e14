#pragma once
// The buttons of a level dialog that leave it (close, play, revive, quit):
// the first accepted tap turns them all off, so that a second tap during the
// closing animation or the reply of an ad cannot leave a second way.
#include <vector>

#include "framework/ui/button_touch_effect.h"

class ExitGuard {
 public:
  void Add(const Ref<ButtonTouchEffect>& button) { m_Buttons.push_back(button); }
  // True once per opening; turns every exit off.
  bool Take() {
    if (m_Taken) return false;
    m_Taken = true;
    SetEnabled(false);
    return true;
  }
  // A detour (the shop, an ad without a reward) gives the exits back.
  void Release() {
    m_Taken = false;
    SetEnabled(true);
  }
  bool Taken() const { return m_Taken; }

 private:
  void SetEnabled(bool on) {
    for (Ref<ButtonTouchEffect>& b : m_Buttons)
      if (b) b->GetButton().SetInteractable(on);
  }
  std::vector<Ref<ButtonTouchEffect>> m_Buttons;
  bool m_Taken = false;
};
