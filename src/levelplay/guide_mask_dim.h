#pragma once
// The tutorial mask's dark face: it covers its whole rectangle but for an
// optional hole, square or round, and catches every tap outside that hole.
// The guide overlay's template puts it on the mask node; the tutorial sets
// and clears the hole as its steps go.
#include <optional>

#include "engine/ui/graphic.h"

class GuideMaskDim : public Graphic {
 public:
  struct Hole {
    glm::vec2 centre{0.f};  // in the mask's own space
    glm::vec2 size{0.f};
    bool round = false;
  };

  void SetHole(std::optional<Hole> hole);
  const std::optional<Hole>& GetHole() const { return m_Hole; }
  // Whether a tap at this local point is caught (outside the hole).
  bool Catches(glm::vec2 local) const;

 protected:
  void Build(UiMesh& mesh) override;

 private:
  void BuildRoundEdge(UiMesh& mesh, const Rect& square) const;
  std::optional<Hole> m_Hole;
};
