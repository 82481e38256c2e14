#pragma once
// The press-and-release scale pulse alone, per axis, for touch areas that
// are not buttons. Unlike the button effect, every new pulse stops the one
// before it, so a quick release cuts the press short.
#include <glm/glm.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_input.h"

class PunchScaleAnim : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  void SetDisable(bool disable) { m_IsDisable = disable; }
  void PlayClickAni();
  bool Animating() const { return m_Ani.IsActive(); }
  glm::vec3 RestScale() const { return m_LocalScale; }

 private:
  void InitAni();

  glm::vec3 m_LocalScale{1.f};
  bool m_IsDisable = false;
  tween::Sequence m_Ani;
};
