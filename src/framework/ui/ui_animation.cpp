/*
 * Show and Hide hand their preset to Play, which has a builder set the start state and add tweens
 * to a new sequence. The completion callback runs at the sequence's end when the builder returns
 * true, and at once when there is nothing to play or an exception is caught.
 */
#include "framework/ui/ui_animation.h"

#include <exception>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"

namespace {
// One reference screen height: Move slides the content in from below.
constexpr float kMoveOffset = -1920.f;

constexpr float kPopInSeconds = 0.2f;
constexpr float kPopInOvershoot = 1.05f;
constexpr float kPopSettleSeconds = 0.15f;
constexpr float kScaleStart = 0.3f;
// Also the length of the Scale hide.
constexpr float kScaleSeconds = 0.3f;
constexpr float kScaleFadeSeconds = 0.1f;
constexpr float kMoveInSeconds = 0.3f;
constexpr float kFadeSeconds = 0.4f;

constexpr float kPopOutDip = 0.98f;
constexpr float kPopOutLift = 1.01f;
constexpr float kPopOutEnd = 0.4f;
constexpr float kPopOutStepSeconds = 0.08f;
constexpr float kPopOutShrinkSeconds = 0.2f;
// Counted from the sequence's start: two steps of 0.08 s end at 0.16 s, so the fade begins with
// the final shrink.
constexpr float kPopOutFadeAt = 0.16f;
constexpr float kPopOutFadeSeconds = 0.15f;
// The fade runs from 0.2 to 0.3 s and so ends together with the 0.3 s shrink.
constexpr float kScaleOutFadeAt = 0.2f;
constexpr float kScaleOutFadeSeconds = 0.1f;
constexpr float kMoveOutSeconds = 0.25f;

void SetScale(Node& n, float s) { n.localScale = {s, s, s}; }
void SetAlpha(CanvasGroup* g, float a) {
  if (g) g->SetAlpha(a);
}

// Builds the preset into `seq`; false when it has nothing to play.
bool BuildShow(tween::Sequence& seq, PanelShowType type, Node& content, CanvasGroup* group) {
  switch (type) {
    case PanelShowType::None:
      return false;
    case PanelShowType::PopCommon:
      // The tweens are given only end values, so the start state has to be set before they are
      // added.
      SetScale(content, 0.f), SetAlpha(group, 0.f);
      seq.Append(tween::Scale(content, kPopInOvershoot, kPopInSeconds));
      // Runs beside the overshoot: the panel is opaque at 0.2 s, and only the settle to scale 1
      // remains.
      if (group) seq.Join(tween::Fade(*group, 1.f, kPopInSeconds));
      seq.Append(tween::Scale(content, 1.f, kPopSettleSeconds));
      return true;
    case PanelShowType::Scale:
      SetScale(content, kScaleStart), SetAlpha(group, 0.f);
      seq.Append(tween::Scale(content, 1.f, kScaleSeconds).Ease(Ease::OutBack));
      if (group) seq.Insert(0.f, tween::Fade(*group, 1.f, kScaleFadeSeconds));
      return true;
    case PanelShowType::Move:
      content.localPosition.y = kMoveOffset;
      seq.Append(tween::AnchorMoveY(content, 0.f, kMoveInSeconds));
      return true;
    case PanelShowType::Fade:
      SetAlpha(group, 0.f);
      // Without a group there is nothing to fade; false makes Play report the end at once.
      if (!group) return false;
      seq.Append(tween::Fade(*group, 1.f, kFadeSeconds));
      return true;
  }
  return false;
}

bool BuildHide(tween::Sequence& seq, PanelHideType type, Node& content, CanvasGroup* group) {
  switch (type) {
    case PanelHideType::None:
      return false;
    case PanelHideType::PopCommon:
      // Starts from the fully shown state, even if the show preset was cut short.
      SetAlpha(group, 1.f), SetScale(content, 1.f);
      seq.Append(tween::Scale(content, kPopOutDip, kPopOutStepSeconds));
      seq.Append(tween::Scale(content, kPopOutLift, kPopOutStepSeconds));
      seq.Append(tween::Scale(content, kPopOutEnd, kPopOutShrinkSeconds));
      if (group) seq.Insert(kPopOutFadeAt, tween::Fade(*group, 0.f, kPopOutFadeSeconds));
      return true;
    case PanelHideType::Scale:
      SetAlpha(group, 1.f);
      seq.Append(tween::Scale(content, 0.f, kScaleSeconds));
      if (group) seq.Insert(kScaleOutFadeAt, tween::Fade(*group, 0.f, kScaleOutFadeSeconds));
      seq.Ease(Ease::InBack);
      return true;
    case PanelHideType::Move:
      content.localPosition.y = 0.f;
      seq.Append(tween::AnchorMoveY(content, kMoveOffset, kMoveOutSeconds));
      return true;
    case PanelHideType::Fade:
      SetAlpha(group, 1.f);
      if (!group) return false;
      seq.Append(tween::Fade(*group, 0.f, kFadeSeconds));
      return true;
  }
  return false;
}

template <class Kind, class BuildFn>
void Play(const Tracked& owner, Kind type, Node& content, CanvasGroup* group, BuildFn build,
          const std::function<void()>& done) {
  // Holds its own copy of the callback, so it still works after the UIAnimation is gone; UIBase
  // uses one as a temporary.
  auto finish = [done] {
    if (done) done();
  };
  bool playing = false;
  try {
    tween::Sequence seq = tween::NewSequence();
    playing = build(seq, type, content, group);
    // Tied to the owner, so a finished sequence does not call into a destroyed dialog.
    if (playing)
      seq.OnComplete(owner, finish);
    else
      seq.Stop();
  } catch (const std::exception& e) {
    logging::Error("{}", e.what());
    playing = false;
  }
  // This runs before Show or Hide returns, so callers must be ready for the callback during the
  // call itself.
  if (!playing) finish();
}
}  // namespace

UIAnimation& UIAnimation::Show(PanelShowType type, Node& content, CanvasGroup* group) {
  // With no callback set the preset still plays, and its end goes unreported.
  Play(m_Owner, type, content, group, BuildShow, _onShowAnimationComplete);
  return *this;
}

UIAnimation& UIAnimation::Hide(PanelHideType type, Node& content, CanvasGroup* group) {
  Play(m_Owner, type, content, group, BuildHide, _onHideAnimationComplete);
  return *this;
}
