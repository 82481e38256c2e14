#pragma once
// The tutorial's dark mask: it covers its whole rectangle but for an
// optional hole, square or round, and catches every tap outside that hole;
// as a plain tap button it hands each tap to its listener. The guide
// overlay's template puts it on the mask node; the tutorial moves it.
#include <functional>
#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_input.h"

class GuideMask : public Graphic, public PointerClickHandler {
 public:
  // Top: no hole; None: only a full-screen tap button; FishMask: a hole
  // without a ring of its own.
  enum class Type { Top = 0, Round = 1, Rectangle = 2, None = 3, FishMask = 4 };
  struct Hole {
    glm::vec2 centre{0.f};  // in the mask's own space
    glm::vec2 size{0.f};
    bool round = false;
  };

  // The hole's ring, a child of the mask; placed and sized with the hole.
  Ref<Node> MaskRectTransform;
  // An optional extra object that shows with the mask (the scene's own).
  Ref<Node> CubeMaskObj;

  // Shows the mask of this type, its hole (if the type has one) of `size`
  // at the world point.
  void Show(Type type, glm::vec2 size, glm::vec3 world) { SetTarget(type, size, world); }
  void SetTarget(Type type, glm::vec2 size, glm::vec3 world);
  void Hide();
  // The whole mask as one tap button.
  void ShowClickButton();
  void SetClickListener(std::function<void()> listener) { m_Click = std::move(listener); }
  void ShowCubeMask(bool show) {
    if (CubeMaskObj) CubeMaskObj->SetActive(show);
  }
  Type CurrentType() const { return _type; }

  void SetHole(std::optional<Hole> hole);
  const std::optional<Hole>& GetHole() const { return m_Hole; }
  // Whether a tap at this local point is caught (outside the hole).
  bool IsRaycastLocationValid(glm::vec2 local) const;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void Build(UiMesh& mesh) override;

 private:
  void BuildRoundEdge(UiMesh& mesh, const Rect& square) const;
  std::optional<Hole> m_Hole;
  std::function<void()> m_Click;
  Type _type = Type::Top;
  glm::vec2 _sizeV2{0.f};
  glm::vec3 _targetPosition{0.f};
};
