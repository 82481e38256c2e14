#pragma once
// Builds the frame's picture of the UI: walks the persistent root and the
// scene root, sorts what it finds by canvas layer, order and child order,
// and skips what is inactive, transparent or clipped away. The same ordered
// list answers raycasts, so what is drawn on top is what a tap hits.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/node.h"

class Graphic;

namespace ui {

// One graphic as the frame sees it.
struct FrameItem {
  Graphic* graphic = nullptr;
  glm::mat4 toCanvas{1.f};
  float alpha = 1.f;
  gfx::Clip clip;
  Rect local;               // the node's rectangle in its own space
  Rect bounds;              // canvas space, axis-aligned
  bool draws = true;        // visible (not transparent, not clipped away)
  bool raycastable = true;  // the groups above let taps through
};

class Frame {
 public:
  static Frame& Get();

  // Lays out dirty layouts and collects the graphics in draw order.
  void Collect();
  // Collect, then append every visible graphic to `out`, but for pictures
  // wholly hidden under an opaque part of a graphic drawn over them.
  void Draw(gfx::DrawList& out);
  // The topmost graphic that takes a tap at this canvas point (from the
  // last Collect), or null.
  const FrameItem* Raycast(glm::vec2 canvasPos) const;
  const std::vector<const FrameItem*>& Ordered() const { return m_Ordered; }

 private:
  struct Group {
    int layer = 0;
    int order = 0;
    int seq = 0;
    bool raycasts = true;
    std::vector<FrameItem> items;
  };
  struct State {
    float alpha = 1.f;
    bool raycastable = true;
    gfx::Clip clip;
    int group = -1;
  };
  // `parentRect`: the parent's rectangle in its own space (null at a root).
  void Walk(Node& n, const glm::mat4& parent, const Rect* parentRect, State st);
  void MarkHidden();
  int NewGroup(int layer, int order, bool raycasts);

  std::vector<Group> m_Groups;
  size_t m_GroupCount = 0;
  std::vector<int> m_Sorted;
  std::vector<const FrameItem*> m_Ordered;
  std::vector<bool> m_Hidden;     // by place in m_Ordered
  std::vector<Rect> m_Occluders;  // canvas space, while marking
  // Each occluder by the cells of a coarse grid over the canvas that it
  // overlaps (its place in m_Occluders): an occluder that holds a picture
  // holds its corner, so only the corner's cell is looked through.
  std::vector<std::vector<uint32_t>> m_OccluderCells;
  std::vector<size_t> m_UsedCells;
  void AddOccluder(const Rect& o);
  bool Occluded(const Rect& shown) const;
  std::vector<std::optional<Rect>> m_Opaque;  // by place in m_Ordered: the opaque part drawn, if any
  // Further opaque parts drawn, for the draw list's covers: by place in
  // m_Ordered, where its own begin in m_MoreOpaque and how many.
  std::vector<Rect> m_MoreOpaque;
  std::vector<std::pair<size_t, size_t>> m_MoreOpaqueOf;
};

// The renderer's frame source: the UI's draw list for this frame.
void BuildDrawList(gfx::DrawList& out);

}  // namespace ui

namespace gfx {
class FrameContext;
}

namespace ui {
// Registers the UI as the renderer's frame source (once; canvases do it
// when they first wake). Passes added to WorldPasses() run first, so the
// aquarium's meshes and render targets lie under the UI.
void InstallFrameSource();
Signal<gfx::FrameContext&>& WorldPasses();
// The frame that source draws: the world's passes, then the UI over them.
void DrawFrame(gfx::FrameContext& frame);
}  // namespace ui
