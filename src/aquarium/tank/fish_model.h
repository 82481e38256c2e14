#pragma once
// A swimming model built from a kind's side-view drawing: the body is
// inflated into a rounded shape that wears the picture on both flanks, the
// fins and tail are thin sheets hinged at their joints. Forward is +z,
// up +y, the flanks face ±x. "Swim" sways the rear body and the tail at
// the speed the owner sets. One component per model node.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/renderer.h"
#include "engine/scene/component.h"

class FishModel : public Component {
 public:
  // The drawing prefix of a model template name ("Fish_Ice_Cream" ->
  // "ice_cream"); empty when the game has no such model.
  static std::string_view DrawingOf(std::string_view assetName);

  // False when the drawing is missing: the model stays empty.
  bool Build(std::string_view drawing);
  void Play(float speed) { m_Speed = speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  float Speed() const { return m_Speed; }
  // The "_MainTint" colour of the material.
  void SetTint(glm::vec4 tint) { m_Tint = tint; }
  glm::vec4 Tint() const { return m_Tint; }
  // Half the body's length, world units at scale 1 (for tap tests).
  float Radius() const { return m_Radius; }
  // Half the body's length (z), height (y) and thickness (x), model space.
  glm::vec3 HalfBody() const { return m_HalfBody; }

  void OnFrame(float dt) override;
  // The world matrix the model is drawn with: its node's, with a steep
  // climb or dive drawn less steep.
  glm::mat4 DrawnMatrix() const;
  // Appends this model's parts to a draw list.
  void Collect(std::vector<gfx::MeshDraw>& out) const;

  struct Part {
    gfx::MeshId mesh = 0;     // the face toward +x
    gfx::MeshId meshFar = 0;  // the face toward -x
    gfx::TextureId texture = 0;
    glm::vec3 joint{0.f};  // hinge point, model space
    glm::vec3 axis{0, 1, 0};
    float amplitude = 0.f;  // radians
    float lag = 0.f;        // phase behind the head
    bool core = false;      // one solid mesh, drawn from either side
  };

 private:
  std::vector<Part> m_Parts;
  float m_Phase = 0.f;
  float m_Speed = 1.f;
  float m_Beat = 1.f;  // beats a second at speed 1, the kind's own
  float m_Radius = 1.f;
  glm::vec3 m_HalfBody{0.f};
  glm::vec4 m_Tint{1.f};
};
