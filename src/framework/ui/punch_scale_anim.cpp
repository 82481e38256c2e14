/*
 * Pulses the node's scale around the rest scale captured in OnCreate. Each pulse goes through
 * InitAni, which stops the running sequence and opens an empty one to append to.
 */
#include "framework/ui/punch_scale_anim.h"

#include "engine/scene/node.h"
#include "framework/ui/press_feel.h"

using namespace press_feel;

void PunchScaleAnim::OnCreate() {
  m_LocalScale = GetNode().localScale;
  // A node created at scale 0 would otherwise have a rest scale of 0 and every pulse would stay
  // invisible.
  for (int axis = 0; axis < 3; ++axis)
    if (m_LocalScale[axis] <= 0.f) m_LocalScale[axis] = 1.f;
}

void PunchScaleAnim::OnDestroy() { m_Ani.Stop(); }

void PunchScaleAnim::InitAni() {
  m_Ani.Stop();
  m_Ani = tween::NewSequence();
  m_Ani.OnComplete(*this, [this] { m_Ani = {}; });
}

void PunchScaleAnim::OnPointerDown(const PointerEvent&) {
  if (m_IsDisable) {
    GetNode().localScale = m_LocalScale;
    return;
  }
  InitAni();
  m_Ani.Append(tween::Scale(GetNode(), m_LocalScale * kPressScale, kPressSeconds));
}

void PunchScaleAnim::OnPointerUp(const PointerEvent&) {
  if (m_IsDisable) return;
  InitAni();
  // With a rest scale of 2 this rises to 2.2 and returns to 2.
  m_Ani.Append(tween::Scale(GetNode(), m_LocalScale * kReleaseOvershoot, kReleaseUpSeconds))
      .Append(tween::Scale(GetNode(), m_LocalScale, kReleaseDownSeconds));
}

// Does not look at m_IsDisable, which gates pointer input only.
void PunchScaleAnim::PlayClickAni() {
  InitAni();
  m_Ani.Append(tween::Scale(GetNode(), m_LocalScale * kPressScale, kPressSeconds))
      .Append(tween::Scale(GetNode(), m_LocalScale * kReleaseOvershoot, kReleaseUpSeconds))
      .Append(tween::Scale(GetNode(), m_LocalScale, kReleaseDownSeconds));
}
