#include "framework/ui/button_touch_effect.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/press_feel.h"

using namespace press_feel;

namespace {
// A template may place a button at scale 0 to pop it in later.
constexpr float kMinRestScale = 0.1f;
constexpr float kCallbackDelay = 0.18f;
constexpr float kGuardSeconds = 0.3f;
constexpr float kDelayedGuardSeconds = 0.48f;
}  // namespace

void ButtonTouchEffect::OnCreate() {
  Button* button = GetNode().Get<Button>();
  m_Btn = button;
  if (button) button->transition = Selectable::Transition::None;
  m_LocalScale = GetNode().localScale.x;
  if (m_LocalScale < kMinRestScale) m_LocalScale = 1.f;
  m_IsCanTouch = true;
  m_CanClick = true;
}

void ButtonTouchEffect::OnDestroy() {
  tween::Kill(GetNode());
  m_Sequence.Stop();
}

void ButtonTouchEffect::OnPointerDown(const PointerEvent&) {
  if (!m_IsCanTouch) {
    GetNode().localScale = glm::vec3(m_LocalScale);
    return;
  }
  tween::Scale(GetNode(), kPressScale * m_LocalScale, kPressSeconds);
}

void ButtonTouchEffect::OnPointerUp(const PointerEvent&) {
  if (!m_IsCanTouch) {
    GetNode().localScale = glm::vec3(m_LocalScale);
    return;
  }
  tween::Sequence seq = tween::NewSequence();
  seq.Append(tween::Scale(GetNode(), kReleaseOvershoot * m_LocalScale, kReleaseUpSeconds));
  seq.Append(tween::Scale(GetNode(), m_LocalScale, kReleaseDownSeconds));
  m_Sequence = seq;
}

void ButtonTouchEffect::SetEnable(bool state) {
  m_IsCanTouch = state;
  if (m_Btn) m_Btn->SetInteractable(state);
}

void ButtonTouchEffect::AddListener(std::function<void()> callback, bool isDelayClick) {
  m_Callback = std::move(callback);
  if (!m_Btn) m_Btn = GetNode().Get<Button>();
  if (m_Btn) m_Btn->onClick.Add(*this, [this, isDelayClick] { OnClick(isDelayClick); });
}

bool ButtonTouchEffect::CanClick() const { return m_CanClick || Clock::Get().GameTime() >= m_ReadyAt; }

void ButtonTouchEffect::OnClick(bool isDelayClick) {
  if (!CanClick()) return;
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  m_CanClick = false;
  // The guard opens by the clock rather than by a delayed call, so that a
  // button hidden while its guard is closed works again when shown.
  m_ReadyAt = Clock::Get().GameTime() + (isDelayClick ? kDelayedGuardSeconds : kGuardSeconds);
  // Never inside the click handling itself: the callback may close the
  // dialog that holds this button.
  Invoke(isDelayClick ? kCallbackDelay : 0.f, [this] { DelayCallbackInvoke(); });
}

void ButtonTouchEffect::DelayCallbackInvoke() {
  if (m_Callback) m_Callback();
}
