#pragma once
// The standard button of the dialogs: a press-and-release scale pulse, the
// click sound, and a guard that swallows further taps for a moment so that
// no dialog acts twice on a double tap. Sits on the node of a Button; the
// kit adds it to every button it builds.
#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_input.h"

class ButtonTouchEffect : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  // Off: no pulse, and the button reports no clicks.
  void SetEnable(bool state);
  // The callback replaces an earlier one; each call adds one click listener
  // with its own delay flag, so the first call's flag rules.
  void AddListener(std::function<void()> callback, bool isDelayClick = false);
  Button& GetButton() const { return *m_Btn; }
  bool CanClick() const;

 private:
  void OnClick(bool isDelayClick);
  void DelayCallbackInvoke();

  Ref<Button> m_Btn;
  float m_LocalScale = 1.f;
  bool m_IsCanTouch = true;
  bool m_CanClick = true;
  double m_ReadyAt = 0;
  std::function<void()> m_Callback;
  tween::Tween m_Sequence;
};
