#pragma once
// Selectable controls: a button that reports clicks, a toggle that flips,
// and the shared pressed and disabled looks. A control sits on the node of
// the graphic that takes its taps; its look tints a target graphic (its own
// by default). Listeners are owned and dropped when their owner goes.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_input.h"

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler {
 public:
  enum class Transition { None, ColorTint };
  Transition transition = Transition::ColorTint;
  glm::vec4 normalColor{1.f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // The graphic tinted; null: the graphic on this node.
  Ref<Graphic> targetGraphic;

  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool on);
  // Interactable, enabled and not inside a group that is not interactable.
  bool IsInteractable() const;
  bool IsPressed() const { return m_Pressed && m_Inside; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void UpdateLook();

 private:
  bool m_Interactable = true;
  bool m_Pressed = false;
  bool m_Inside = false;
  // The tinted graphic's own colour, which the tint multiplies.
  glm::vec4 m_Base{1.f};
  glm::vec4 m_LastSet{1.f};
  const Graphic* m_Tinted = nullptr;
  bool m_HasBase = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> onClick;
  void OnPointerClick(const PointerEvent& e) override;
  // Clicks as a tap would (the driver and tests).
  void Click();
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  // Shown while on (a check mark).
  Ref<Node> checkmark;
  Signal<bool> onValueChanged;
  bool IsOn() const { return m_On; }
  void SetIsOn(bool on, bool notify = true);
  void OnPointerClick(const PointerEvent& e) override;
  void OnEnable() override;

 private:
  bool m_On = false;
};
