/*
 * Moves a UI element with the pointer and derives its scale and the canvas plane's distance from
 * its height on the screen. OnCreate finds the element and its canvas, OnStart wires the buttons
 * and sets the first scale, and each drag step moves the element before scaling it again. The
 * buttons change just the base part of the scale.
 */
#include "tools/editor/drag_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace tools {
namespace {
constexpr float kLeastHeightShare = 0.4f;
// The canvas plane's distance: this far at the bottom edge, this much more at the top.
constexpr float kNearestPlane = 20.f;
constexpr float kPlaneDepth = 60.f;
}  // namespace

void DragHandler::Init() {
  _rectTran = Ref<Node>(GetNode());
  if (Canvas* canvas = GetNode().GetInParent<Canvas>()) MainCanvas = Ref<Canvas>(canvas);
}

void DragHandler::OnStart() {
  if (BtnAdd) BtnAdd->onClick.Add(*this, [this] { AddScale(); });
  if (BtnRec) BtnRec->onClick.Add(*this, [this] { ReduceScale(); });
  SetScale();
}

void DragHandler::SetScale() {
  // The element's height and the screen's are both in canvas units, the
  // space of its local position.
  glm::ivec2 screen = input::ScreenSize();
  if (!_rectTran || screen.x <= 0 || screen.y <= 0) return;
  float h = input::ScreenToCanvas({0.f, 0.f}).y * 2.f;
  float half = static_cast<float>(static_cast<int>(h / 2.f));
  // With a canvas 1920 high and y = 480, t is 1 - 1440 / 1920 = 0.25. The scale uses the floor of
  // 0.4, but the plane uses t itself: 0.75 x 60 + 20 = 65.
  float t = 1.f - (_rectTran->localPosition.y + half) / h;
  float s = _Startscale + std::max(t, kLeastHeightShare);
  _rectTran->localScale = {s, s, 1.f};
  if (MainCanvas) MainCanvas->planeDistance = (1.f - t) * kPlaneDepth + kNearestPlane;
}

void DragHandler::ChangeStartScale(float startScale) {
  if (!_rectTran) return;
  // Swaps the base and keeps the height share: scale 1.2 on base 0.5 becomes 1.7 on base 1.
  float s = _rectTran->localScale.x - _Startscale + startScale;
  _Startscale = startScale;
  _rectTran->localScale = {s, s, 1.f};
}

void DragHandler::AddScale() { ChangeStartScale(_Startscale + kScaleStep); }

void DragHandler::ReduceScale() { ChangeStartScale(std::max(0.f, _Startscale - kScaleStep)); }

void DragHandler::OnBeginDrag(const PointerEvent& e) {
  if (!_rectTran) return;
  glm::vec3 p = input::CanvasToWorld(e.position);
  // Keeps the grab point under the pointer; without the offset the element's origin would jump to
  // it.
  _beginDragOffset = _rectTran->WorldPosition() - p;
  logging::Error("drag offset ({}, {}, {})", _beginDragOffset.x, _beginDragOffset.y, _beginDragOffset.z);
}

void DragHandler::OnDrag(const PointerEvent& e) {
  if (!_rectTran) return;
  logging::Info("Draging");
  _rectTran->SetWorldPosition(input::CanvasToWorld(e.position) + _beginDragOffset);
  SetScale();
}

}  // namespace tools
