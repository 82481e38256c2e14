#pragma once
// A value between a minimum and a maximum, set by dragging or tapping along
// the node's rectangle; the fill rectangle stretches to the value and the
// handle sits at it.
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"

class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  bool vertical = false;
  Ref<Node> fillRect;    // anchors stretched from the start to the value
  Ref<Node> handleRect;  // anchored at the value
  Signal<float> onValueChanged;

  float Value() const { return m_Value; }
  void SetValue(float v, bool notify = true);
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEnable() override;

 private:
  void SetFromPointer(glm::vec2 canvasPos);
  void UpdateVisuals();
  float m_Value = 0.f;
};
