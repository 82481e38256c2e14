#pragma once
// The scale and shake effects of the board and the background: the entry
// zoom, the shrink of a loss and its undoing, and the lightning shake. A
// component of the level scene; the board hands it its tile group.
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CameraAnim : public Component {
 public:
  static constexpr float EnterScale = 0.94f;
  static constexpr float DieScale = 0.8f;

  Ref<Node> CardGroup;
  Ref<Node> BackgroundImage;

  void OnCreate() override;
  void PlayEnterAnim(std::function<void()> done = {});
  void PlayDieAnim(std::function<void()> done = {});
  void ResetCardGroupScale(float seconds);
  void PlayCardContentShake(float delay, std::function<void()> done = {});
  void SetCardGroup(Node& group) { CardGroup = Ref<Node>(&group); }
};
