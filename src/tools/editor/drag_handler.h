#pragma once
// A stand-alone widget that lets a UI element be dragged about and scales it
// with its height on the screen: larger towards the bottom, with a base
// scale that its two buttons raise and lower. The element's template owns it.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"

namespace tools {

class DragHandler : public Component,
                    public ::DragHandler,
                    public PointerDownHandler,
                    public PointerUpHandler {
 public:
  enum class DragStatus { None = 0, CanBegin = 1, Begin = 2, Draging = 3, End = 4 };

  static constexpr float kScaleStep = 0.5f;

  Ref<Button> BtnAdd, BtnRec;
  // The canvas above the element (found at set-up): its plane distance
  // follows the element's height, nearer towards the bottom.
  Ref<Canvas> MainCanvas;

  void Init();
  // Scale by height: the base plus the share of the screen above the
  // element, at least 0.4; the canvas plane stands (1 - share) x 60 + 20 away.
  void SetScale();
  void AddScale();
  void ReduceScale();
  float StartScale() const { return _Startscale; }

  void OnCreate() override { Init(); }
  void OnStart() override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override {}
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent&) override {}

 private:
  void ChangeStartScale(float startScale);

  Ref<Node> _rectTran;
  glm::vec3 _beginDragOffset{0.f};
  float _Startscale = 0.f;
};

}  // namespace tools
