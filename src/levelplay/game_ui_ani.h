#pragma once
// Slides the level screen's top bar, bottom bar and right-hand tool panel in
// and out. A component of the level screen; the level controller drives it.
#include <functional>
#include <glm/glm.hpp>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class GameUIAni : public Component {
 public:
  static constexpr glm::vec2 m_RightShowPos{0.f, -180.f};
  static constexpr glm::vec2 m_RightHidePos{500.f, 0.f};

  Ref<Node> m_RightRect;
  Ref<Node> TopRect;
  Ref<Node> ButtomRect;

  void UpdateUI();
  void SetRightUIState(bool show);
  void InitUIAni(bool init);
  void ShowEnterAni(std::function<void()> done = {});
  void ShowExitAni(std::function<void()> done = {});

 private:
  tween::Sequence m_UISequence;
};
