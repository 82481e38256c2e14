/*
 * Plays the pop-up as one chain of callbacks: PlayAnim switches the node on, Show fades it in,
 * PlayRewardAnim pops the trophy and icons and holds, Hide fades it out, and only then does the
 * caller get the reward data. With a trophy and at least one icon this takes 0.2 + 0.3 + 0.3 + 1 +
 * 0.1 = 1.9 seconds.
 */
#include "home/winstreak/win_streak_game_reward_pop_ui.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "framework/media/assets_manager.h"
#include "framework/media/audio_manager.h"
#include "home/live_effects.h"

namespace {
constexpr float kFadeInSeconds = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.1f;
}  // namespace

// A streak of 2 shows the first two entries of PropsIcon; 4 and above show all four.
int WinStreakGameRewardPopUI::IconCount(int streak) { return std::min(streak, 4); }

void WinStreakGameRewardPopUI::OnStart() {
  if (m_Ready) return;
  m_Ready = true;
  _winningStreakCount = GameManager::Instance().CurWinStreakData().WinningStreakCount;
  InitUI();
}

void WinStreakGameRewardPopUI::InitUI() {
  if (CanvasGroup) CanvasGroup->SetAlpha(0.f);
  if (TrophyIcon) {
    SetScale(TrophyIcon->GetNode(), glm::vec3(0.f));
    TrophyIcon->SetSprite(
        AssetsManager::Instance().GetWinStreakSprite(_winningStreakCount, WinStreakPlace::Show));
    TrophyIcon->SetNativeSize();
  }
  for (Ref<Node>& icon : PropsIcon)
    if (icon) SetScale(*icon, glm::vec3(0.f));
  // No streak leaves the icons as the template has them.
  if (_winningStreakCount <= 0) return;
  for (int i = 0; i < static_cast<int>(PropsIcon.size()); ++i)
    if (PropsIcon[i]) PropsIcon[i]->SetActive(i < IconCount(_winningStreakCount));
}

void WinStreakGameRewardPopUI::PlayAnim(std::function<void(WinStreakRewardData)> done) {
  Rect().SetActive(true);
  // Set-up has to be done before the fade starts. m_Ready turns a later call into nothing; without
  // it, that call would set the alpha back to 0 in mid-fade.
  OnStart();
  Show([this, done = std::move(done)] {
    AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::win_streak_level_start);
    PlayRewardAnim(
        [this, done] {
          Hide([this, done] {
            Rect().SetActive(false);
            if (done) done(GameManager::Instance().GetWinStreakRewardData());
          });
        },
        kHoldSeconds);
  });
}

void WinStreakGameRewardPopUI::Fade(float from, float to, float seconds, std::function<void()> done) {
  // With no group there is nothing to fade, but the callback still has to run, or the chain in
  // PlayAnim would stop here.
  if (!CanvasGroup) {
    if (done) done();
    return;
  }
  CanvasGroup->SetAlpha(from);
  tween::Fade(*CanvasGroup, to, seconds).OnComplete(*this, [done = std::move(done)] {
    if (done) done();
  });
}

void WinStreakGameRewardPopUI::Show(std::function<void()> done) {
  Fade(0.f, 1.f, kFadeInSeconds, std::move(done));
}

void WinStreakGameRewardPopUI::PlayRewardAnim(std::function<void()> done, float interval) {
  if (ParticleSystem) LiveEffects::Replay(*ParticleSystem);
  tween::Sequence seq = tween::NewSequence();
  if (TrophyIcon) seq.Append(tween::Scale(TrophyIcon->GetNode(), 1.f, kPopSeconds));
  bool first = true;
  for (Ref<Node>& icon : PropsIcon) {
    // A skipped icon leaves the flag below untouched, so the first icon that really shows is the
    // one that gets appended.
    if (!icon || !icon->ActiveSelf()) continue;
    // The first booster follows the trophy; the others pop in with it.
    tween::Tween pop = tween::Scale(*icon, 1.f, kPopSeconds);
    if (first)
      seq.Append(pop);
    else
      seq.Join(pop);
    first = false;
  }
  seq.AppendInterval(interval);
  seq.AppendCallback(*this, [done = std::move(done)] {
    if (done) done();
  });
}

void WinStreakGameRewardPopUI::Hide(std::function<void()> done) {
  if (ParticleSystem) {
    ParticleSystem->Stop(true);
    ParticleSystem->GetNode().SetActive(false);
  }
  Fade(1.f, 0.f, kFadeOutSeconds, std::move(done));
}
