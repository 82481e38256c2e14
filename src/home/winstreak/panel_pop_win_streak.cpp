/*
 * Runs the streak dialog from set-up to close. OnInit reads the streak, paints rows, bars and
 * trophy from it and starts a one-second countdown, all while the dialog is still scaled to
 * nothing. OnShowComplete then plays the entrance, whose callback changes the trophy and last of
 * all reveals the button. Both the button and the countdown end in CloseSelf, but only the button
 * plays the exit animation first.
 */
#include "home/winstreak/panel_pop_win_streak.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/time_util.h"
#include "framework/media/audio_manager.h"
#include "home/winstreak/win_streak_manager.h"
#include "levelplay/game_manager.h"

namespace {
constexpr float kTickSeconds = 1.f;
constexpr int kCloseAtSeconds = 1;
constexpr int kRowsShown = 3;
constexpr float kGrow = 0.45f, kSettle = 0.15f, kFadeIn = 0.15f;
constexpr float kButtonGrow = 0.2f, kButtonSettle = 0.1f;
constexpr float kExitStep = 0.08f, kExitShrink = 0.2f, kFadeOut = 0.15f;
}  // namespace

void PanelPopWinStreak::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  AnalyticsHook::Send("PanelPopCountChallengesShow");
  ButtonText->SetText("Continue");
  // Should OnInit run again, a second listener would make one press act twice.
  if (!m_Wired) {
    m_Wired = true;
    ContinueBtn->AddListener([this] { ClickContinueBtn(); });
  }
  DialogCanvasGroup->alpha = 0.f;
  Dialog->localScale = glm::vec3(0.f);
  // Continue is hidden, and so out of reach, until its own grow shows it.
  ContinueBtn->GetNode().localScale = glm::vec3(0.f);
  _winningStreakCount = GameManager::Instance().CurWinStreakData().WinningStreakCount;
  // The trophy opens on the step before the current one so that the change can be seen: a streak
  // of 3 opens on picture 2, and PlayChangeAnim later moves it to 3. A streak of 5 is held at
  // picture 3.
  _lastCount = std::clamp(_winningStreakCount - 1, 0, 3);
  int n = std::min(_winningStreakCount, kRowsShown);
  InitWinStreakPropsUI(n);
  InitWinStreakSliderUI(n);
  CountChallengesTrophyAnim->SetDefaultUI(_lastCount);
  winStreakTime = WinStreakManager::Instance().ActiveRemainTime();
  TextCountDown->SetText(TimeUtil::SecondsToString(winStreakTime, true));
  // The old countdown has to go first, or two would tick side by side.
  StopRoutine(m_Tick);
  m_Tick = StartRoutine(WinStreakBtnTimeTrack());
}

void PanelPopWinStreak::InitWinStreakPropsUI(int n) {
  // The fourth row stays locked: it only shows what lies beyond.
  for (int i = 0; i < 4; ++i) WinStreakProps[i]->SetLock(i >= n || i == 3);
}

void PanelPopWinStreak::InitWinStreakSliderUI(int n) {
  if (n <= 0) return;
  // A bar fills when the rows at both its ends are reached: n = 3 fills bars 0 and 1, n = 1 none.
  // The last bar leads to the row that stays locked, so it stays empty.
  for (int i = 0; i < 3; ++i) Sliders[i]->SetValue(i < n - 1 && i < 2 ? 1.f : 0.f);
}

void PanelPopWinStreak::OnShowComplete() {
  UIBase::OnShowComplete();
  PlayEnterAnimation([this] {
    if (_winningStreakCount > 1)
      AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::win_streak_new_level_cup_changed);
    if (_winningStreakCount == 2 || _winningStreakCount == 3)
      CountChallengesTrophyAnim->PlayChangeAnim(_winningStreakCount);
    ShowContinueBtnAnim();
  });
}

void PanelPopWinStreak::PlayEnterAnimation(std::function<void()> done) {
  DialogCanvasGroup->alpha = 0.f;
  Dialog->localScale = glm::vec3(0.f);
  ContinueBtn->GetNode().localScale = glm::vec3(0.f);
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(*Dialog, 1.05f, kGrow));
  seq.Append(tween::Scale(*Dialog, 1.f, kSettle));
  seq.Insert(0.f, tween::Fade(*DialogCanvasGroup, 1.f, kFadeIn).Unscaled());
  seq.AppendCallback(*this, std::move(done));
}

void PanelPopWinStreak::ShowContinueBtnAnim() {
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(ContinueBtn->GetNode(), 1.2f, kButtonGrow));
  seq.Append(tween::Scale(ContinueBtn->GetNode(), 1.f, kButtonSettle));
}

void PanelPopWinStreak::ClickContinueBtn() {
  AnalyticsHook::Send("ClickCountChallengesContinue");
  PlayExitAnimation([this] { CloseSelf(); });
}

void PanelPopWinStreak::PlayExitAnimation(std::function<void()> done) {
  DialogCanvasGroup->alpha = 1.f;
  Dialog->localScale = glm::vec3(1.f);
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(*Dialog, 0.98f, kExitStep));
  seq.Append(tween::Scale(*Dialog, 1.01f, kExitStep));
  seq.Append(tween::Scale(*Dialog, 0.4f, kExitShrink));
  // At normal time scale the fade starts with the last shrink at 0.16 s and is over at 0.31 s,
  // before the shrink ends at 0.36 s and the callback runs.
  seq.Insert(2 * kExitStep, tween::Fade(*DialogCanvasGroup, 0.f, kFadeOut).Unscaled());
  seq.AppendCallback(*this, std::move(done));
}

// A season that runs out while the dialog is open ends it.
Routine PanelPopWinStreak::WinStreakBtnTimeTrack() {
  while (true) {
    co_await RealSeconds(kTickSeconds);
    winStreakTime = WinStreakManager::Instance().ActiveRemainTime();
    // The limit is 1 and not 0 because ActiveRemainTime starts the next season once nothing
    // remains and returns that season's time, which would read here as plenty left.
    if (winStreakTime <= kCloseAtSeconds) {
      CloseSelf();
      co_return;
    }
    TextCountDown->SetText(TimeUtil::SecondsToString(winStreakTime, true));
  }
}
