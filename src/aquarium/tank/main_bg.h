#pragma once
// A background picture of a scene: the chosen tank background (or
// background 0 when that has no picture), redrawn when the player picks
// another and faded to white by the level's win. The home tank draws it
// under the fish; in the level it is a dimmed image of the UI.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Image;

class MainBg : public Component {
 public:
  // The sprite key of a background id, or empty when there is no picture.
  static std::string SpriteOf(int bgId);
  // Files every background picture with the asset lookup under its id, so
  // the backgrounds dialog finds its previews there.

  void UpdateBg();
  void ChangeBgColor();
  const std::string& SpriteKey() const { return m_Key; }
  glm::vec4 Color() const { return m_Color; }
  void SetColor(glm::vec4 c) { m_Color = c; }

  Ref<Image> m_BgImage;  // optional: the UI image that shows it

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame(float dt) override;

 private:
  std::string m_Key;
  glm::vec4 m_Color{1.f};
  glm::vec4 m_FadeFrom{1.f};
  float m_Fade = -1.f;  // seconds into the fade to white, or < 0
};
