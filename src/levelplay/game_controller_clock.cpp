/*
 * Runs the limit timer and shows it as a label, a progress bar and star marks. m_Clock holds the
 * numbers, a once-a-second coroutine steps them, and StartLimitTime is the gate for each restart:
 * it books extra seconds, redraws, stops the old coroutine and starts a new one if no hold forbids
 * it. Holds are checked only at a start, so code that sets one must also stop a running timer with
 * ClearLimitTime, and call StartLimitTime(0) after lifting it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/view/card_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_time.h"
#include "framework/media/audio_manager.h"
#include "levelplay/game_controller.h"
#include "levelplay/guide_manager.h"

namespace {
constexpr float kStarMarkerWidth = 326.f;
constexpr float kStarMarkerStart = 8.5f;
// A mark's side on the bar, and the least it shrinks to where thresholds crowd.
constexpr float kStarMarkSize = 76.f;
constexpr float kStarMarkMinSize = 48.f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kAddTimeCountSeconds = 0.5f;
constexpr float kAddTimeLabelSeconds = 0.8f;
constexpr float kAddTimeLabelRise = 100.f;
constexpr float kFreezeSeconds = 20.f;
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};
}  // namespace

void GameController::InitLevelStarTimeRatio() {
  m_Clock.ChooseRatios(m_LevelID, m_GameData.DifficultyLevel);
  auto ratios = m_Clock.Ratios();
  size_t count = std::min(LevelStarItems.size(), ratios.size());
  std::vector<float> at(count);
  // A ratio of 0.5 lands at 0.5 * 326 + 8.5 = 171.5.
  for (size_t i = 0; i < count; ++i) at[i] = ratios[i] * kStarMarkerWidth + kStarMarkerStart;
  // Thresholds close together get smaller marks, and marks at their
  // smallest are pushed apart just enough not to overlap.
  float gap = kStarMarkSize;
  // Marks at 100 and 130 have a gap of 30, which the clamp lifts to 48; the second mark then moves
  // to 148, and both are drawn at 48 / 76 of full scale.
  for (size_t i = 1; i < count; ++i) gap = std::min(gap, std::abs(at[i] - at[i - 1]));
  float size = std::clamp(gap, kStarMarkMinSize, kStarMarkSize);
  for (size_t i = 1; i < count; ++i)
    if (at[i] >= at[i - 1] && at[i] - at[i - 1] < size) at[i] = at[i - 1] + size;
  float end = kStarMarkerStart + kStarMarkerWidth;
  // The push to the right can run past the bar, so this pass works back from the last mark: that
  // one stops at 334.5 and, with a size of 48, the one before it at 286.5 at most.
  for (size_t i = count; i-- > 0;) at[i] = std::min(at[i], i + 1 == count ? end : at[i + 1] - size);
  for (size_t i = 0; i < count; ++i) {
    if (!LevelStarItems[i]) continue;
    glm::vec2 p = LevelStarItems[i]->AnchoredPosition();
    LevelStarItems[i]->SetAnchoredPosition({at[i], p.y});
    LevelStarItems[i]->localScale = glm::vec3(size / kStarMarkSize, size / kStarMarkSize, 1.f);
  }
  RedrawTimeBar();
}

void GameController::SetLimitLabel(int seconds) {
  if (LimitTimeTxt) LimitTimeTxt->SetText(Dorvane::Util::ToTimeFormat(seconds));
}

void GameController::RedrawTimeBar() {
  if (LimitTimeProgressImg) LimitTimeProgressImg->SetFillAmount(m_Clock.Fill());
  for (size_t i = 0; i < LevelStarObjs.size() && i < 4; ++i)
    if (LevelStarObjs[i]) LevelStarObjs[i]->SetActive(m_Clock.StarLit(static_cast<int>(i)));
}

// One rule for the limit timer: it runs only when the level has started and
// is not paused, frozen, guided or over, nor waiting for the rating dialog or
// an add-time animation.
bool GameController::LimitTimerMayRun() const {
  // Working on a copy keeps over and guided out of m_Holds; they are worked out afresh at each
  // call.
  LimitTimerHolds holds = m_Holds;
  holds.over = m_GameState == GameState::GameOver;
  holds.guided = m_GuideManager && m_GuideManager->HoldsClock();
  return holds.MayRun();
}

void GameController::StartLimitTime(int addSeconds) {
  // Once the level is over the added seconds are dropped too, so a revive has to leave GameOver
  // before it adds time.
  if (m_GameState == GameState::GameOver) return;
  m_Clock.Add(addSeconds);
  SetLimitLabel(m_Clock.Left());
  RedrawTimeBar();
  // Two coroutines would step the clock twice a second. The new one waits a full second before its
  // first step, so a restart drops the part of a second already run.
  ClearLimitTime();
  if (!LimitTimerMayRun()) return;
  limitTimeCor = StartRoutine(LimitTimeCor());
}

void GameController::ClearLimitTime() {
  if (!limitTimeCor.Running()) return;
  LimitTimeTxtAni(false);
  limitTimeCor.Stop();
  limitTimeCor = {};
}

Routine GameController::LimitTimeCor() {
  if (PlayerGameModeIsB()) {
    for (;;) {
      co_await Seconds(1.f);
      m_Clock.StepB();
      if (KeepTimeAnitxt) KeepTimeAnitxt->SetText("Time\n" + Dorvane::Util::ToTimeFormat(m_Clock.Kept()));
      RedrawTimeBar();
    }
  }
  for (;;) {
    // The check comes before the wait, so a restart finds a timeout or a warning without losing a
    // second first.
    LevelClock::Tick tick = m_Clock.CheckA();
    if (tick == LevelClock::Tick::TimeOut) {
      LimitTimeTxtAni(false);
      if (!IsComplete && m_CardController) {
        // Set before the die animation, so that a GameFailure that follows can pass it on to the
        // fail dialog.
        m_TimeOut = true;
        m_CardController->DoDieAnim(false);
      }
      co_return;
    }
    if (tick == LevelClock::Tick::Warn) {
      AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::time_dynamic);
      LimitTimeTxtAni(true);
    } else {
      LimitTimeTxtAni(false);
    }
    co_await Seconds(1.f);
    m_Clock.StepA();
    SetLimitLabel(m_Clock.Left());
    RedrawTimeBar();
  }
}

void GameController::LimitTimeTxtAni(bool blink) {
  // The countdown asks for the blink again at each warning second; isOpen keeps that from starting
  // a second tween.
  if (blink == isOpen || !LimitTimeTxt) return;
  isOpen = blink;
  if (blink) {
    m_BlinkTween = tween::Color(*LimitTimeTxt, kRed, kBlinkSeconds).Loops(-1, tween::LoopType::Yoyo);
    return;
  }
  // A tween left running would paint over the white.
  m_BlinkTween.Stop();
  LimitTimeTxt->SetColor(kWhite);
}

void GameController::PlayAddTimeAni(int seconds) {
  ClearLimitTime();
  int from = m_Clock.Left();
  m_Clock.Add(seconds);
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::prop_addtime_card);
  // Read back from the clock, so the label's count ends on exactly the time the timer goes on
  // from.
  int to = m_Clock.Left();
  // The timer waits until both counting animations have ended; each end
  // restarts it, and only the last one finds no hold left.
  m_Holds.addTimeAnis += 2;
  auto release = [self = Ref<GameController>(this)] {
    if (!self) return;
    self->m_Holds.addTimeAnis = std::max(0, self->m_Holds.addTimeAnis - 1);
    self->StartLimitTime(0);
  };
  tween::Counter(*this, static_cast<float>(from), static_cast<float>(to), kAddTimeCountSeconds,
                 [this](float v) { SetLimitLabel(static_cast<int>(v)); })
      .Ease(Ease::Linear)
      .OnComplete(*this, release);
  if (LimitTimeProgressImg) {
    tween::Fill(*LimitTimeProgressImg, m_Clock.Fill(), kAddTimeCountSeconds).OnComplete(*this, release);
  } else {
    // Without a bar image this half gives its hold back at once; otherwise the count would stay at
    // 1 and the timer would not start again.
    release();
  }
  if (!AddTimeAnitxt) return;
  Node* parent = AddTimeAnitxt->GetNode().Parent();
  if (!parent) return;
  // Each call gets its own label, so quick additions can overlap. It grows for 0.8 s, then rises
  // by 100 while fading for another 0.8 s.
  Node& label = parent->AddChild("AddTimeLabel");
  Text& text = label.Add<Text>("+" + std::to_string(seconds), AddTimeAnitxt->FontSize());
  label.localPosition = AddTimeAnitxt->GetNode().localPosition;
  label.localScale = glm::vec3(0.f);
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(label, 1.f, kAddTimeLabelSeconds));
  seq.Append(tween::AnchorMoveY(label, label.AnchoredPosition().y + kAddTimeLabelRise, kAddTimeLabelSeconds)
                 .Ease(Ease::InQuart));
  seq.Join(tween::Fade(text, 0.f, kAddTimeLabelSeconds));
  seq.Ease(Ease::OutBack);
  seq.OnComplete(*this, [ref = Ref<Node>(label)] {
    if (ref) ref->Destroy();
  });
}

void GameController::StopLimitTimeCor() {
  // A second freeze replaces the first: the 20 s start over and do not add up.
  stopTimeCor.Stop();
  stopTimeCor = StartRoutine(StopLimitTimeRoutine());
}

Routine GameController::StopLimitTimeRoutine() {
  ClearLimitTime();
  m_Holds.frozen = true;
  co_await Seconds(kFreezeSeconds);
  m_Holds.frozen = false;
  // During a pause the timer stays stopped until the level shows again.
  StartLimitTime(0);
  EventManager::Instance().TriggerEvent(events::ResetPopClick, PropType::Frozen);
}
