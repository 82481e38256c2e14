/*
 * Plays a decoration's animations by writing to the two skeleton tracks and timing each change
 * with Invoke. Enter and loop use track 0, while the reaction started by OnTouch uses track 1.
 * _aniState keeps OnTouch from restarting a reaction that is still running.
 */
#include "aquarium/tank/decoration_entity.h"

#include "aquarium/tank/fish_config.h"
#include "aquarium/tank/new_fish_entity.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace {
const void* const kTouchKey = &kTouchKey;
const std::string kEnter = DecorationConfig::EnterAniName;
const std::string kTouch = DecorationConfig::TouchAniName;
const std::string kLoop = DecorationConfig::LoopAniName;
}  // namespace

void DecorationEntity::ReadTimes() {
  _enterAniTime = _skeletonAnimation.Duration(kEnter);
  _clickAniTime = _skeletonAnimation.Duration(kTouch);
}

void DecorationEntity::OnStart() { ReadTimes(); }

void DecorationEntity::PlayIdle() {
  _aniState = DecorationAniState::Loop;
  _skeletonAnimation.SetAnimation(0, kLoop, true);
}

void DecorationEntity::PlayAppear() {
  // Read again here so that the delays below are right even when this runs before OnStart. An
  // animation with no recorded length counts as 0.
  ReadTimes();
  _skeletonAnimation.SetAnimation(0, kEnter, false);
  Invoke(_enterAniTime, [this] {
    _skeletonAnimation.ClearTrack(0);
    _skeletonAnimation.SetAnimation(1, kTouch, false);
    _aniState = DecorationAniState::Touch;
  });
  // Both delays count from this call: with enter at 1 s and touch at 0.5 s, touch starts at 1 s
  // and the loop at 1.5 s.
  Invoke(_enterAniTime + _clickAniTime, [this] {
    _skeletonAnimation.ClearTrack(1);
    _skeletonAnimation.SetAnimation(0, kLoop, true);
    _aniState = DecorationAniState::Loop;
  });
  if (!_appearEffect || !Content) return;
  Node& effect = Content->AddChild("AppearEffect");
  effect.localScale = glm::vec3(kAppearEffectScale);
  _appearEffect(effect);
  // The delayed call tests this Ref, as the effect may be destroyed before its time is up.
  Ref<Node> shown(&effect);
  Invoke(kAppearEffectSeconds, [shown] {
    if (shown) shown->Destroy();
  });
}

void DecorationEntity::OnTouch() {
  if (_aniState == DecorationAniState::Touch) return;
  _aniState = DecorationAniState::Touch;
  _skeletonAnimation.ClearTrack(0);
  _skeletonAnimation.SetAnimation(1, kTouch, false);
  // Drops a pending return to the loop, which would otherwise cut this reaction short.
  CancelInvoke(kTouchKey);
  Invoke(
      _clickAniTime,
      [this] {
        _skeletonAnimation.ClearTrack(1);
        _skeletonAnimation.SetAnimation(0, kLoop, true);
        _aniState = DecorationAniState::Loop;
      },
      kTouchKey);
}

void DecorationEntity::OnBtnClick() {
  _skeletonAnimation.SetAnimation(0, kTouch, false);
  // The touch animation ran on track 0, so the loop replaces it there and no ClearTrack is needed.
  Invoke(_clickAniTime, [this] { _skeletonAnimation.SetAnimation(0, kLoop, true); });
}

void DecorationEntity::OnTriggerEnter(const Node& other) {
  if (!other.Get<NewFishEntity>()) return;
  if (Random::Shared().Range(1, kBumpChance + 1) == 50) OnTouch();
}
