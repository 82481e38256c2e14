/*
 * Moves the level screen's bars and tool panel with one shared sequence, m_UISequence. Both
 * ShowEnterAni and ShowExitAni replace it through InitUIAni, so an exit that starts during an
 * entrance takes over from it. The exit moves only the two bars; the tool panel goes back to its
 * hidden place in UpdateUI, without a tween.
 */
#include "levelplay/game_ui_ani.h"

#include "engine/scene/node.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_bars.h"

namespace {
constexpr float kRightSeconds = 0.3f;
constexpr float kBarSeconds = 0.5f;
constexpr float kTopHidden = 500.f;
// The bars speed up as they travel, without the flash blinks.
constexpr Ease kBarEase = Ease::InQuad;
constexpr float kBottomHidden = -500.f;
}  // namespace

void GameUIAni::UpdateUI() {
  if (m_RightRect) m_RightRect->SetAnchoredPosition(m_RightHidePos);
}

void GameUIAni::SetRightUIState(bool show) {
  if (m_RightRect) m_RightRect->SetActive(show);
}

// Stops the running sequence before letting go of it, so two never pull the same bars; false
// leaves an empty one.
void GameUIAni::InitUIAni(bool init) {
  m_UISequence.Stop();
  m_UISequence = {};
  if (init) m_UISequence = tween::NewSequence();
}

void GameUIAni::ShowEnterAni(std::function<void()> done) {
  InitUIAni(true);
  // The bottom bar rests higher or lower depending on whether a banner may show.
  float bottom = GameManager::CanShowBannerAd() ? level_bars::kBottomWithBanner : 0.f;
  if (m_RightRect) m_UISequence.Append(tween::AnchorMove(m_RightRect, m_RightShowPos, kRightSeconds));
  if (TopRect) m_UISequence.Join(tween::AnchorMoveY(TopRect, 0.f, kBarSeconds).Ease(kBarEase));
  if (ButtomRect) m_UISequence.Join(tween::AnchorMoveY(ButtomRect, bottom, kBarSeconds).Ease(kBarEase));
  m_UISequence.AppendCallback(*this, [done] {
    if (done) done();
  });
}

void GameUIAni::ShowExitAni(std::function<void()> done) {
  InitUIAni(true);
  if (TopRect) m_UISequence.Append(tween::AnchorMoveY(TopRect, kTopHidden, kBarSeconds).Ease(kBarEase));
  if (ButtomRect)
    m_UISequence.Join(tween::AnchorMoveY(ButtomRect, kBottomHidden, kBarSeconds).Ease(kBarEase));
  m_UISequence.OnComplete(*this, [done] {
    if (done) done();
  });
}
