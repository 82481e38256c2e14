#pragma once
// The life counter: the heart with the number of lives, the countdown to
// the next life (or the unlimited time left), and the plus sign. It also runs
// the lives' regeneration: a catch-up when it is made and when the app comes
// back, then a tick every second while it is on screen. The home screen and
// the shop each carry one.
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

class BtnLife : public Component {
 public:
  static constexpr int kRecoverSeconds = 1800;

  Ref<Image> Icon;
  Ref<Text> TextLife;
  Ref<Text> TextTime;
  Ref<Image> ImgInfinity;
  Ref<Node> ImgAdd;
  Ref<ButtonTouchEffect> Btn;
  Ref<Node> Content;

  static BtnLife& Build(Node& parent, float x, float y);

  // The countdown text that every counter shares and the dialogs read.
  static const std::string& GetCountDownTime() { return RecoverLifePowerTime(); }
  // Seconds as "{0:D2}:{1:D2}" of minutes and seconds; "00:00" at 0 or less.
  static std::string GetCountDownTimeString(int seconds);
  // Unlimited time left as the counter writes it: mm:ss, hours or days.
  static std::string UnlimitedCountDownString(int left);
  // Seconds run since the regeneration stamp; never negative, so that a
  // clock set back takes no lives away.
  static int ElapsedSinceStamp();
  // The catch-up and the re-base of unlimited time (also the out-of-lives
  // dialog's catch-up).
  static void InitConsumeLifePower();
  static void InitUnconsumeLifeTime();
  // Computes the shared countdown text from the player record.
  static void UpdateCountDownText();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;

  void SetLifePowerUI(bool useAni);
  void SetCountDownTimeUI();
  void PlayLifeAni();

 private:
  static std::string& RecoverLifePowerTime();
  void InitUI();
  void UpdateEvent();
  void OnCountDownRecoverConsumeLifePower();
  void OnCountDownUnconsumeLifePower();
  void PunchIcon(float seconds);
  Routine FollowCountDown();
  void ShowLives(int value);

  tween::Tween m_CountTween;
  int m_ShownLives = 0;
  bool m_Started = false;
};
