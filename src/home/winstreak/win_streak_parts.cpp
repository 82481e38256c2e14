/*
 * Gives the dialog's small parts their behaviour: greying a row, filling a bar and swapping the
 * trophy's picture under a burst. The dialog sets the resting state through SetLock, SetValue and
 * SetDefaultUI, then calls PlayChangeAnim once it has opened.
 */
#include "home/winstreak/win_streak_parts.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/ui/particle_system.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kFillSeconds = 1.f;

void Greyed(Node& node, bool grey) {
  if (auto* image = node.Get<Image>()) image->SetGrey(grey);
  // Grey is set image by image, so the walk has to cover the whole subtree.
  for (const auto& child : node.Children()) Greyed(*child, grey);
}

// An effect switched off, its particles cleared.
void Hide(Node& fx) {
  if (auto* particles = fx.Get<ParticleSystem>()) particles->Stop(true);
  fx.SetActive(false);
}

// The effect's burst from its start; it stays on, empty, once its particles
// have died, until the next change hides it.
void Burst(Node& fx) {
  fx.SetActive(true);
  if (auto* particles = fx.Get<ParticleSystem>()) {
    particles->Stop(true);
    particles->Play();
  }
}
}  // namespace

void WinStreakProps::SetLock(bool locked) {
  _lock = locked;
  Greyed(Face ? *Face : GetNode(), locked);
  if (Face) kit::SetCardStyle(GetNode(), locked ? kit::CardStyle::Plain : kit::CardStyle::Gold);
}

void WinStreakSlider::SetValue(float value) {
  if (Slider) Slider->SetFillAmount(value);
}

void WinStreakSlider::PlayWinStreakPropsAnim(std::function<void()> done, float delay) {
  if (ParticleSystem) ParticleSystem->SetActive(true);
  if (!Slider) return;
  Invoke(delay, [this, done = std::move(done)] {
    tween::Fill(*Slider, 1.f, kFillSeconds).OnComplete(*this, [this, done] {
      if (ParticleSystem) ParticleSystem->SetActive(false);
      if (done) done();
    });
  });
}

void WinStreakTrophyAnim::SetDefaultUI(int index) {
  // Counts past the last picture stay on it: 5 becomes 3.
  m_Shown = std::clamp(index, 0, static_cast<int>(TorphySprites.size()) - 1);
  ImgTorphy->SetSprite(TorphySprites[m_Shown]);
}

void WinStreakTrophyAnim::PlayChangeAnim(int count) {
  if (count < 2) return;
  ShowParticle(count);
  // The picture changes 0.2 s after the burst starts, so the swap happens while the effect is
  // already playing.
  Invoke(kChangeDelay, [this, count] { SetDefaultUI(count); });
}

void WinStreakTrophyAnim::ShowParticle(int count) {
  // All three go off first, so that a burst from an earlier change can't play beside the new one.
  // Counts other than 2, 3 and 4 end with none.
  for (Node* fx : {CopperParticleSystem.TryGet(), SliderParticleSystem.TryGet(), GoldParticleSystem.TryGet()})
    if (fx) Hide(*fx);
  Node* chosen = count == 2   ? CopperParticleSystem.TryGet()
                 : count == 3 ? SliderParticleSystem.TryGet()
                 : count == 4 ? GoldParticleSystem.TryGet()
                              : nullptr;
  if (chosen) Burst(*chosen);
}
