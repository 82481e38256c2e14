#include "home/winstreak/win_streak_parts.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kFillSeconds = 1.f;
constexpr float kBurstSeconds = 0.6f;

void Greyed(Node& node, bool grey) {
  if (auto* image = node.Get<Image>()) image->SetGrey(grey);
  for (const auto& child : node.Children()) Greyed(*child, grey);
}

// A stand-in for a particle burst: the effect node pops and fades.
void Burst(Node& fx) {
  fx.SetActive(true);
  fx.localScale = glm::vec3(0.4f);
  tween::Scale(fx, 1.4f, kBurstSeconds).OnComplete(fx, [&fx] { fx.SetActive(false); });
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
  m_Shown = std::clamp(index, 0, static_cast<int>(TorphySprites.size()) - 1);
  ImgTorphy->SetSprite(TorphySprites[m_Shown]);
}

void WinStreakTrophyAnim::PlayChangeAnim(int count) {
  if (count < 2) return;
  ShowParticle(count);
  Invoke(kChangeDelay, [this, count] { SetDefaultUI(count); });
}

void WinStreakTrophyAnim::ShowParticle(int count) {
  for (Node* fx : {CopperParticleSystem.TryGet(), SliderParticleSystem.TryGet(), GoldParticleSystem.TryGet()})
    if (fx) fx->SetActive(false);
  Node* chosen = count == 2   ? CopperParticleSystem.TryGet()
                 : count == 3 ? SliderParticleSystem.TryGet()
                 : count == 4 ? GoldParticleSystem.TryGet()
                              : nullptr;
  if (chosen) Burst(*chosen);
}
