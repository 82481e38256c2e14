#pragma once
// A two-colour gradient over a whole label, top to bottom or left to right.
// The vertex colours are replaced, so the text's own colour does not show.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/ui/graphic.h"

class TextGradient : public MeshModifier {
 public:
  enum class Arrangement { Horizontal = 0, Vertical = 1 };
  Arrangement arrangement = Arrangement::Vertical;

  glm::vec4 TopColor() const { return topColor; }
  void SetTopColor(glm::vec4 c);
  glm::vec4 BottomColor() const { return bottomColor; }
  void SetBottomColor(glm::vec4 c);

  void ModifyMesh(UiMesh& mesh) override;
  void ApplyGradient(std::vector<gfx::Vertex>& vertices, size_t start, size_t end) const;

 private:
  void Rebuild();
  glm::vec4 topColor{1.f};
  glm::vec4 bottomColor{0.f, 0.f, 0.f, 1.f};
};
