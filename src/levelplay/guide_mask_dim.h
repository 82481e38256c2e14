#pragma once
// The tutorial mask's dark face: it covers its whole rectangle but for an
// optional hole, square or round, and catches every tap outside that hole.
// The guide overlay's template puts it on the mask node; the tutorial sets
// and clears the hole as its steps go.
#include <functional>
#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_input.h"

class GuideMaskDim : public Graphic, public PointerClickHandler {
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
  // What a caught tap does; nothing until set.
  void SetClickListener(std::function<void()> listener) { m_Click = std::move(listener); }
  void OnPointerClick(const PointerEvent&) override {
    if (m_Click) m_Click();
  }

 protected:
  void Build(UiMesh& mesh) override;

 private:
  void BuildRoundEdge(UiMesh& mesh, const Rect& square) const;
  std::optional<Hole> m_Hole;
  std::function<void()> m_Click;
};
