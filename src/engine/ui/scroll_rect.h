#pragma once
// A scroll view: drags move the content inside the viewport (this node, or
// `viewport`), a fling glides on and slows down, and content dragged past
// its edge stretches and springs back (elastic) or stops there (clamped).
// Put a RectMask on the viewport to clip what lies outside it.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_input.h"

class ScrollRect : public Component, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };
  Ref<Node> content;
  Ref<Node> viewport;  // null: this node
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes to settle, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after a second
  Signal<glm::vec2> onValueChanged;

  // 0..1 per axis: x 0 at the left edge, y 0 at the bottom.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  glm::vec2 Velocity() const { return m_Velocity; }
  void SetVelocity(glm::vec2 v) { m_Velocity = v; }
  void StopMovement() { m_Velocity = glm::vec2(0.f); }
  bool Dragging() const { return m_Dragging; }

  void OnInitializeDrag(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnFrame(float dt) override;
  void OnDisable() override;

 private:
  Node& View() const;
  // The content's rectangle and the view's, in the view's space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  // How far the content must move to sit inside its limits.
  glm::vec2 Offset(glm::vec2 delta = glm::vec2(0.f)) const;
  void MoveContent(glm::vec2 delta);
  float CanvasScale() const;

  glm::vec2 m_Velocity{0.f};
  glm::vec2 m_DragStartContent{0.f};
  glm::vec2 m_DragStartPointer{0.f};
  glm::vec2 m_PrevPosition{0.f};
  bool m_Dragging = false;
};
