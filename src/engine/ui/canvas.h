#pragma once
// A canvas roots a tree of UI and decides where it sorts. A root canvas on a
// screen lays its node over the whole screen (1080 units wide, matched by
// width, y up) and places it in the shared world: origin at the screen's
// centre, 192 canvas units to the world unit. A canvas further down the tree
// sorts with its parent unless it overrides sorting, which a node can switch
// on and off at run time (a selected tile lifts above its neighbours).
// Draw order: sorting layer, then order, then child order.
#include <glm/glm.hpp>

#include "engine/ui/ui_component.h"

enum class SortingLayer { UI = 0, Dialog = 1, UpDialog = 2 };

namespace ui {
constexpr float kCanvasWidth = 1080.f;
constexpr float kDesignHeight = 1920.f;
constexpr float kCanvasUnitsPerWorldUnit = 192.f;
// The canvas size for the current screen (width 1080; height follows the
// screen's aspect).
glm::vec2 CanvasSize();
}  // namespace ui

class Canvas : public UiComponent {
 public:
  UiKind Kind() const override { return UiKind::Canvas; }
  enum class Mode {
    Screen,  // a root over the whole screen
    World,   // placed by its own transform in the world
  };
  Mode mode = Mode::Screen;
  // Whether taps reach the graphics of this canvas's sorting group.
  bool raycasts = true;
  // How far in front of its camera a canvas drawn in a camera's space would
  // stand, in world units. Screen canvases draw over everything whatever it
  // is; tools that size elements by depth keep it.
  float planeDistance = 100.f;

  // Own sorting for a nested canvas (always on for a root canvas).
  void SetSorting(SortingLayer layer, int order);
  void ClearSorting() { m_Override = false; }
  bool OverridesSorting() const { return m_Override; }
  SortingLayer Layer() const { return m_Layer; }
  int Order() const { return m_Order; }

  // Whether this canvas starts a sorting group of its own.
  bool IsRoot() const;
  // Lays a screen root over the screen; the frame builder calls it.
  void FitScreen();

  void OnEnable() override;

 private:
  SortingLayer m_Layer = SortingLayer::UI;
  int m_Order = 0;
  bool m_Override = false;
};

// Gets and loses its own sorting on any node (adds or removes a Canvas).
namespace ui {
Canvas& SetSorting(Node& node, SortingLayer layer, int order, bool raycasts = true);
void ClearSorting(Node& node);
}  // namespace ui
