#pragma once
// The win-streak dialog's parts: a reward row that greys while locked, a bar
// between two rows, and the trophy that changes its picture with a burst as
// the streak grows. Built by the dialog and owned by it.
#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

class WinStreakProps : public Component {
 public:
  // What the lock greys: the row's rewards. The row's card itself turns
  // from gold to plain, so that a step not yet reached reads as ahead, not
  // as a control that is switched off.
  Ref<Node> Face;
  void SetLock(bool locked);
  bool Locked() const { return _lock; }

 private:
  bool _lock = false;
};

class WinStreakSlider : public Component {
 public:
  Ref<Image> Slider;
  Ref<Node> ParticleSystem;
  void SetValue(float value);
  void PlayWinStreakPropsAnim(std::function<void()> done, float delay);
};

class WinStreakTrophyAnim : public Component {
 public:
  static constexpr float kChangeDelay = 0.2f;
  static constexpr std::array<std::string_view, 4> TorphySprites = {
      "icons/trophy", "icons/win_streak_1", "icons/win_streak_2", "icons/win_streak_3"};

  Ref<Image> ImgTorphy;
  Ref<Node> CopperParticleSystem, SliderParticleSystem, GoldParticleSystem;
  int Shown() const { return m_Shown; }

  void SetDefaultUI(int index);
  void PlayChangeAnim(int count);
  void ShowParticle(int count);

 private:
  int m_Shown = 0;
};
