/*
 * Runs scale tweens on the background and the tile group, and a position shake on the group. A
 * missing node is skipped; for the entry and the loss a missing background runs the callback at
 * once, so the caller's sequence goes on.
 */
#include "levelplay/camera_anim.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace {
constexpr float kEnterSeconds = 0.6f;
constexpr float kDieSeconds = 0.5f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 50.f;
constexpr int kShakeVibrato = 15;
}  // namespace

void CameraAnim::OnCreate() {
  // Starts the background at 0.94, so that the entry has something to grow from.
  if (BackgroundImage) BackgroundImage->localScale = glm::vec3(EnterScale);
}

void CameraAnim::PlayEnterAnim(std::function<void()> done) {
  if (!BackgroundImage) {
    if (done) done();
    return;
  }
  tween::Scale(BackgroundImage, 1.f, kEnterSeconds).OnComplete(*this, [done] {
    if (done) done();
  });
}

// The background's tween alone reports the end; the tiles shrink to 0.8 in the same half second.
void CameraAnim::PlayDieAnim(std::function<void()> done) {
  if (CardGroup) tween::Scale(CardGroup, DieScale, kDieSeconds);
  if (!BackgroundImage) {
    if (done) done();
    return;
  }
  tween::Scale(BackgroundImage, EnterScale, kDieSeconds).OnComplete(*this, [done] {
    if (done) done();
  });
}

void CameraAnim::ResetCardGroupScale(float seconds) {
  if (!CardGroup) return;
  if (seconds <= 0.f) {
    // A shrink still running would overwrite the scale set here.
    tween::Kill(*CardGroup);
    CardGroup->localScale = glm::vec3(1.f);
    return;
  }
  tween::Scale(CardGroup, 1.f, seconds);
}

// The action is not run: nothing waits for the shake.
void CameraAnim::PlayCardContentShake(float delay, std::function<void()>) {
  if (!CardGroup) return;
  tween::Shake(CardGroup, tween::Property::Position, glm::vec3(kShakeStrength, kShakeStrength, 0.f),
               kShakeSeconds, kShakeVibrato)
      .Delay(delay);
}
