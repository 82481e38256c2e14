#pragma once
// The base of everything the UI draws: a colour, a mesh built in the node's
// own space, and the raycast settings that decide whether taps reach it.
// Graphics live on nodes under a Canvas; the frame builder visits them in
// draw order and asks each to emit its mesh into the frame's draw list.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_component.h"

// A mesh in the graphic's local space: quads (four vertices each, corners
// bottom-left, bottom-right, top-right, top-left) drawn with one texture.
struct UiMesh {
  std::vector<gfx::Vertex> vertices;
  std::vector<uint32_t> indices;  // empty: the vertices are plain quads
  gfx::TextureId texture = 0;
  gfx::Shader shader = gfx::Shader::Sprite;
  gfx::Blend blend = gfx::Blend::Normal;
  gfx::TextStyle text;
  void Clear() { vertices.clear(), indices.clear(); }
  void AddQuad(Rect r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
};

// A component on the same node that rewrites the mesh each time it is
// rebuilt (text effects: gradients, spacing, waves).
class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;
};

class Graphic : public UiComponent {
 protected:
  // First, beside the component's own flags: the frame builder reads both.
  glm::vec4 m_Color{1.f};

 public:
  UiKind Kind() const override { return UiKind::Graphic; }
  glm::vec4 Color() const { return m_Color; }
  void SetColor(glm::vec4 c);
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float a) { SetColor({m_Color.r, m_Color.g, m_Color.b, a}); }

  // Whether taps can hit this graphic.
  bool raycastTarget = true;
  // Taps count only inside this rectangle (local space) when set.
  std::optional<Rect> hitRect;
  // The part of the graphic that hides whatever lies under it when drawn at
  // full alpha, as insets from its rectangle (left, bottom, right, top); the
  // frame builder then leaves out pictures wholly inside it. None by default.
  std::optional<glm::vec4> opaqueInset;
  // Further opaque parts, as insets in the same way (the arms of a plate
  // whose rounded corners leave it opaque in a cross). They hide nothing from
  // the frame builder; a frame redrawn in a few places draws nothing under
  // them. Only with `opaqueInset`, and at full alpha and upright as it.
  std::vector<glm::vec4> moreOpaqueInsets;
  // A custom test on the local point (a mask's hole lets taps through).
  // Skipped once its owner is gone.
  void SetHitTest(const Tracked& owner, std::function<bool(glm::vec2 local)> test);
  void ClearHitTest() { m_HitTest = nullptr, m_HitOwner.reset(); }
  bool HitsLocal(glm::vec2 local) const;

  // Marks the mesh for rebuilding before the next draw.
  void SetDirty() { m_Dirty = true; }
  // The current mesh, rebuilt first when dirty or when the node's rectangle
  // changed (its size or its pivot).
  const UiMesh& Mesh();

  // Emits the mesh transformed by `toCanvas` with the inherited alpha.
  virtual void Emit(gfx::DrawList& out, const glm::mat4& toCanvas, float alpha, const gfx::Clip& clip);
  // Emit, by a caller that knows the node's rectangle now (the frame
  // builder, from its walk): the mesh's size check takes it from there.
  void EmitWithin(const Rect& local, gfx::DrawList& out, const glm::mat4& toCanvas, float alpha,
                  const gfx::Clip& clip);

 protected:
  // Fills the mesh in local space; the base draws the rectangle untextured.
  virtual void Build(UiMesh& mesh);
  static void EmitMesh(gfx::DrawList& out, const UiMesh& mesh, const glm::mat4& toCanvas, float alpha,
                       const gfx::Clip& clip);

 private:
  UiMesh m_Mesh;
  Rect m_BuiltRect;
  const Rect* m_KnownRect = nullptr;  // during EmitWithin
  bool m_Dirty = true;
  // The mesh's corners on the canvas as last emitted, after the matrix and
  // alpha they were placed with (so that one read finds both): a graphic that
  // neither changed nor moved copies them again rather than placing every
  // corner anew. Emptied when the mesh is built again.
  std::vector<gfx::Vertex> m_Placed;
  std::function<bool(glm::vec2)> m_HitTest;
  std::shared_ptr<detail::Liveness> m_HitOwner;
};
