#pragma once
// The win-streak season dialog: the trophy of the current streak, the
// ladder of reward rows joined by bars, the time left in the season and a
// continue button. Opened through UIManager without data, from the home
// screen's streak entry and at the start of a level on a streak of one; it
// closes itself, also when the season runs out while it is open.
#include <array>

#include "engine/scene/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/winstreak/win_streak_parts.h"

class PanelPopWinStreak : public UIBase {
 public:
  Ref<Node> Dialog;
  Ref<CanvasGroup> DialogCanvasGroup;
  Ref<ButtonTouchEffect> ContinueBtn;
  std::array<Ref<WinStreakProps>, 4> WinStreakProps;
  std::array<Ref<WinStreakSlider>, 3> Sliders;
  Ref<WinStreakTrophyAnim> CountChallengesTrophyAnim;
  Ref<Text> TitleText, TipText, ButtonText, TextCountDown;

  void Build(Node& root) override;
  int LastCount() const { return _lastCount; }

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;

 private:
  void InitWinStreakPropsUI(int n);
  void InitWinStreakSliderUI(int n);
  void PlayEnterAnimation(std::function<void()> done);
  void ShowContinueBtnAnim();
  void ClickContinueBtn();
  void PlayExitAnimation(std::function<void()> done);
  Routine WinStreakBtnTimeTrack();

  int winStreakTime = 0;
  int _winningStreakCount = 0;
  int _lastCount = 0;
  RoutineHandle m_Tick;
  bool m_Wired = false;
};
