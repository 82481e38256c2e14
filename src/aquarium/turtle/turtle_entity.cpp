/*
 * Moves the turtle along a fixed path and times its entry and exit. DoEnter and DoQuit each
 * restart the clip clock and set one delayed call that ends the phase, while OnFrame works out the
 * pose from that clock alone. The state says what the actor allows, the clip number which path it
 * follows; after entry the clip stays at 1, and that is the hover.
 */
#include "aquarium/turtle/turtle_entity.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "aquarium/tank/fish_model.h"
#include "engine/scene/node.h"
#include "framework/core/event_manager.h"
#include "services/analytics/analytics_manager.h"

namespace {
// The clips' path: from off the left wall to a hover spot in front of the
// fish, then away past the right wall.
constexpr glm::vec3 kEnterFrom{-8.5f, 1.2f, 0.f};
constexpr glm::vec3 kHover{0.6f, 0.9f, 0.f};
constexpr glm::vec3 kLeaveTo{9.f, 2.6f, 0.f};
constexpr float kHoverBob = 0.12f;
constexpr float kScale = 0.95f;
// Entry and exit share this key, so quitting during the entry cancels the pending ShowTurtleTrack
// event.
constexpr const void* kTimerKey = &kScale;

// Eases in and out with no speed at either end: 0.25 gives about 0.16, 0.5 gives 0.5.
float SmoothStep(float t) { return t * t * (3.f - 2.f * t); }
}  // namespace

float TurtleEntity::Radius() const {
  FishModel* m = GetNode().Get<FishModel>();
  return (m ? m->Radius() : 1.f) * kScale;
}

void TurtleEntity::DoEnter() {
  SetState(State::EnterAniming);
  m_AnimState = 1, m_ClipTime = 0.f;
  CancelInvoke(kTimerKey);
  Invoke(
      kEnterSeconds,
      [this] {
        EventManager::Instance().TriggerEvent(events::ShowTurtleTrack, true);
        SetState(State::Ready);
      },
      kTimerKey);
  AnalyticsManager::Instance().SendEvent("TurtleEnter");
}

void TurtleEntity::DoQuit(std::function<void()> onDone) {
  SetState(State::QuitAniming);
  m_AnimState = 2, m_ClipTime = 0.f;
  CancelInvoke(kTimerKey);
  Invoke(
      kQuitSeconds,
      [this, onDone] {
        // Set before the callback, which therefore finds the actor already at None.
        SetState(State::None);
        if (onDone) onDone();
      },
      kTimerKey);
  AnalyticsManager::Instance().SendEvent("TurtleQuit");
}

// The pending call holds a bare pointer to this actor and must not outlive it.
void TurtleEntity::OnDestroy() { CancelInvoke(kTimerKey); }

void TurtleEntity::OnFrame(float dt) {
  m_ClipTime += dt;
  Node& n = GetNode();
  n.localScale = glm::vec3(kScale);
  glm::vec3 pos = kHover;
  glm::vec3 heading{1, 0, 0};
  if (m_AnimState == 1) {
    float t = SmoothStep(std::min(m_ClipTime / kEnterSeconds, 1.f));
    pos = glm::mix(kEnterFrom, kHover, t);
    heading = glm::normalize(glm::vec3(1.f, 0.f, -0.35f * (1.f - t)));
  } else if (m_AnimState == 2) {
    float t = std::min(m_ClipTime / kQuitSeconds, 1.f);
    // Squaring makes the turtle gather speed: after 1 of the 2 seconds it has gone a quarter of
    // the way, from x 0.6 to 2.7.
    pos = glm::mix(kHover, kLeaveTo, t * t);
  }
  // Hovering, the turtle bobs and shows a little of its face.
  pos.y += kHoverBob * std::sin(m_ClipTime * 1.7f);
  if (m_AnimState == 1 && m_ClipTime >= kEnterSeconds) heading = glm::normalize(glm::vec3(1.f, 0.f, -0.3f));
  n.localPosition = pos;
  n.localRotation = glm::quatLookAtLH(heading, glm::vec3(0, 1, 0));
  if (FishModel* m = n.Get<FishModel>()) m->SetSpeed(m_AnimState == 2 ? 1.8f : 1.f);
}
