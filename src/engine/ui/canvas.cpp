/*
 * Fits root screen canvases to a fixed width of design units and gives nodes their own sorting by
 * adding a Canvas to them. OnEnable installs the frame source, then fits the canvas at once.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/node.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_frame.h"

namespace ui {

glm::vec2 CanvasSize() {
  glm::ivec2 px = input::ScreenSize();
  if (px.x <= 0 || px.y <= 0) return {kCanvasWidth, kDesignHeight};
  // A 2160 by 3840 screen gives 1080 * 3840 / 2160 = 1920 units of height.
  return {kCanvasWidth, kCanvasWidth * static_cast<float>(px.y) / static_cast<float>(px.x)};
}

Canvas& SetSorting(Node& node, SortingLayer layer, int order, bool raycasts) {
  Canvas& c = node.GetOrAdd<Canvas>();
  c.SetSorting(layer, order);
  c.raycasts = raycasts;
  return c;
}

void ClearSorting(Node& node) {
  if (Canvas* c = node.Get<Canvas>()) node.RemoveComponent(*c);
}

}  // namespace ui

void Canvas::SetSorting(SortingLayer layer, int order) {
  m_Layer = layer;
  m_Order = order;
  m_Override = true;
}

bool Canvas::IsRoot() const {
  // The search begins at the parent, and a disabled canvas above does not count.
  for (Node* p = GetNode().Parent(); p; p = p->Parent())
    if (Canvas* c = p->Get<Canvas>(); c && c->Enabled()) return false;
  return true;
}

void Canvas::FitScreen() {
  if (mode != Mode::Screen || !IsRoot()) return;
  Node& n = GetNode();
  n.anchorMin = n.anchorMax = n.pivot = glm::vec2(0.5f);
  n.sizeDelta = ui::CanvasSize();
  n.localPosition = glm::vec3(0.f);
  n.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  // At this scale the 1080 units of width span 1080 / 192 = 5.625 world units.
  n.localScale = glm::vec3(1.f / ui::kCanvasUnitsPerWorldUnit);
}

void Canvas::OnEnable() {
  ui::InstallFrameSource();
  FitScreen();
}
