/*
 * Turns pointer positions into a value and the value into the anchors of the fill and handle
 * nodes, with SetValue as the one gate where a change is limited, stored, shown and announced.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

void Slider::SetValue(float v, bool notify) {
  // The limits may be given in either order: with minValue 10 and maxValue 0 the value 7 is kept
  // and normalizes to 0.3.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  if (v == m_Value) return;
  m_Value = v;
  UpdateVisuals();
  if (notify) onValueChanged(v);
}

float Slider::NormalizedValue() const {
  return maxValue == minValue ? 0.f : (m_Value - minValue) / (maxValue - minValue);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(glm::vec2 canvasPos) {
  Node& n = GetNode();
  glm::vec3 world = glm::vec3(canvasPos / ui::kCanvasUnitsPerWorldUnit, 0.f);
  glm::vec2 local = glm::vec2(n.WorldToLocal(world));
  Rect r = n.LocalRect();
  int axis = vertical ? 1 : 0;
  float size = r.Size()[axis];
  if (size <= 0) return;
  // With the rectangle running from -50 over a size of 200, a local position of 0 gives 50 / 200 =
  // 0.25; a drag past either end holds at 0 or 1.
  SetNormalizedValue(std::clamp((local[axis] - r.min[axis]) / size, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
  int axis = vertical ? 1 : 0;
  float t = NormalizedValue();
  if (Node* fill = fillRect.TryGet()) {
    fill->anchorMin[axis] = 0.f;
    fill->anchorMax[axis] = t;
  }
  if (Node* handle = handleRect.TryGet()) {
    handle->anchorMin[axis] = t;
    handle->anchorMax[axis] = t;
  }
}
