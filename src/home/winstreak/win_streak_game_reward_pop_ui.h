#pragma once
// An in-level pop-up of the win streak's trophy and the boosters that it
// puts on the board: it fades in, pops its trophy and boosters in, holds,
// fades out and hands the streak's boosters to its caller. A level scene may
// build it under its top layer; nothing in the game opens it.
#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "levelplay/game_manager.h"

class WinStreakGameRewardPopUI : public Component {
 public:
  static constexpr float kHoldSeconds = 1.f;

  // Built hidden under the level's top layer.
  static WinStreakGameRewardPopUI& Build(Node& parent);

  Ref<Node> RectTransform;
  Ref<::CanvasGroup> CanvasGroup;
  Ref<Node> DialogMask, PropsUI;
  // The hint, add-time, bomb and lightning boosters, in that order.
  std::array<Ref<Node>, 4> PropsIcon;
  Ref<Image> TrophyIcon;
  Ref<::ParticleSystem> ParticleSystem;

  void OnStart() override;
  void InitUI();
  static void SetScale(Node& node, glm::vec3 scale) { node.localScale = scale; }
  void PlayAnim(std::function<void(WinStreakRewardData)> done);
  void Show(std::function<void()> done);
  void PlayRewardAnim(std::function<void()> done, float interval);
  void Hide(std::function<void()> done);

  int WinningStreakCount() const { return _winningStreakCount; }

 private:
  Node& Rect() { return RectTransform ? *RectTransform : GetNode(); }
  // How many booster icons a streak shows.
  static int IconCount(int streak);
  // The whole pop-up fades from one alpha to another, then calls back.
  void Fade(float from, float to, float seconds, std::function<void()> done);

  int _winningStreakCount = 0;
  bool m_Ready = false;
};
