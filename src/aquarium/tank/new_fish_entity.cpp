/*
 * Moves one fish by a state machine: each frame the current state's step turns the fish, picks a
 * speed and pushes it along its own forward direction, after which the model's animation speed,
 * tint and scale follow. Wandering is the state the others return to, by a countdown in
 * m_RemainTime or by the end of the entry tween. That countdown is shared by wandering, fleeing
 * and feeding, so each state sets it on entry. States without a step, such as AddStart, leave the
 * position to others.
 */
#include "aquarium/tank/new_fish_entity.h"

#include <algorithm>
#include <cmath>

#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/media/audio_manager.h"

namespace {
constexpr float kReachDistance = 0.2f;
constexpr float kPi = 3.14159265f;
constexpr float kLeastCos = 0.2f;  // a steep fish still turns its heading
constexpr float kRoomCheckSeconds = 0.5f;
constexpr float kDepthScale = 0.8f;
constexpr float kFeedTurnRate = 4.f * 1.5f;
constexpr float kFleeSpeed = 2.f;
constexpr glm::vec2 kFeedSpeed{2.f, 3.5f};
constexpr glm::vec2 kFleeSpeedClamp{0.5f, 5.f};
// The entry of a newly added fish.
constexpr float kDropSoundDelay = 0.1f;
constexpr float kSplashSeconds = 4.f;
constexpr float kAddPathSeconds = 1.8f;
constexpr float kAddScaleSeconds = 0.8f;
constexpr float kAddTurnSeconds = 0.4f;
constexpr float kAddAwaySeconds = 0.2f;
constexpr glm::vec3 kAddLevelAngles{0.f, 90.f, 0.f};
constexpr glm::vec3 kAddAwayAngles{0.f, 180.f, 0.f};

// Lands exactly on the goal rather than overshooting: 0.2 toward 1 by 0.3 gives 0.5, 0.8, then 1.
float Toward(float from, float to, float step) {
  if (std::abs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}
}  // namespace

FishModel* NewFishEntity::Model() const { return GetNode().Get<FishModel>(); }
glm::vec3 NewFishEntity::Position() const { return GetNode().WorldPosition(); }
float NewFishEntity::Radius() const {
  FishModel* m = Model();
  return (m ? m->Radius() : 1.f) * GetNode().localScale.x;
}
// The body points along the model's z, so z gives the length and y the height; a fish without a
// model counts as 1 by 0.5 before scaling.
glm::vec2 NewFishEntity::HalfSize() const {
  FishModel* m = Model();
  glm::vec3 half = m ? m->HalfBody() : glm::vec3(0.f, 0.5f, 1.f);
  return glm::vec2(half.z, half.y) * GetNode().localScale.x;
}

void NewFishEntity::InitFish(const NewFishConfig* fishConfig, const FishConfig* oldFishConfig,
                             int fishInfoId) {
  m_FishConfig = fishConfig, m_OldFishConfig = oldFishConfig, m_FishInfoId = fishInfoId;
  if (FishModel* m = Model()) m->Play(m_MoveSpeed);
}

glm::vec3 NewFishEntity::ForwardDir() const { return GetNode().localRotation * glm::vec3(0, 0, 1); }

void NewFishEntity::TurnToward(glm::vec3 dir, float maxRadians) {
  if (glm::length(dir) < 1e-6f) return;
  // Turned as a fish turns: round the upright for the heading, and up or
  // down for the climb, together no more than `maxRadians`. Turning along
  // the shortest arc instead would roll a fish that turns about over its
  // back, nose up through the vertical.
  glm::vec3 from = ForwardDir(), to = glm::normalize(dir);
  auto yaw = [](glm::vec3 v) { return std::atan2(v.x, v.z); };
  auto pitch = [](glm::vec3 v) { return std::asin(std::clamp(v.y, -1.f, 1.f)); };
  float y0 = yaw(from), p0 = pitch(from);
  // The remainder picks the shorter way round: from 170 to -170 degrees is a turn of 20, not -340.
  float dy = std::remainder(yaw(to) - y0, 2.f * kPi), dp = pitch(to) - p0;
  // A heading change sweeps a smaller arc the steeper the fish points, so it is weighted by the
  // cosine of the climb before being measured against the limit.
  float across = dy * std::max(std::cos(p0), kLeastCos);
  float arc = std::sqrt(across * across + dp * dp);
  if (arc < 1e-5f) return;
  // One factor scales both angles, so heading and climb arrive together.
  float k = std::min(1.f, maxRadians / arc);
  float y = y0 + dy * k, p = p0 + dp * k;
  glm::vec3 f{std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
  // Face the new direction with the back kept up, so a fish never swims on its side.
  GetNode().localRotation = glm::quatLookAtLH(f, glm::vec3(0, 1, 0));
}

void NewFishEntity::SetNewPos(bool isEase, bool setEnter) {
  FishSwimManager* tank = FishSwimManager::Instance();
  if (!tank) return;
  m_TargetPosition = tank->GetRandomPos(this, m_FishInfoId, 1.f);
  m_Enter = setEnter;
  glm::vec2 range = isEase ? tank->m_EaseChangeTargetTime : tank->m_ChangeTargetTime;
  // Both start from the same draw: m_RemainTime counts down, while m_WanderRemainTime stays as the
  // whole budget that speed and room checks use.
  m_RemainTime = m_WanderRemainTime = Random::Shared().Range(range.x, range.y);
}

// Only a wandering fish can be startled. While fleeing, m_TargetPosition holds the point to get
// away from, not one to reach.
void NewFishEntity::SetFleeState(glm::vec3 fleePos) {
  if (m_FishState != FishState::Wandering) return;
  FishSwimManager* tank = FishSwimManager::Instance();
  m_FishState = FishState::Fleeing;
  m_TargetPosition = fleePos;
  m_RemainTime = tank ? tank->m_FleeTime : 1.f;
  if (FishModel* m = Model()) m->SetSpeed(kFleeSpeed);
  m_MoveSpeed = kFleeSpeed;
}

void NewFishEntity::SetFeedState() {
  FishSwimManager* tank = FishSwimManager::Instance();
  glm::vec3 e = tank ? tank->m_FishFeedPos : glm::vec3(1, 2, 0);
  // Feeding again while already feeding keeps the chosen spot and only restarts the time. With the
  // default extents the spot lies at x -1 to 1, y 0 to 2 and z 0.
  if (m_FishState != FishState::Feeding) {
    m_FishState = FishState::Feeding;
    Random& r = Random::Shared();
    m_FeedingPos = {r.Range(-e.x, e.x), r.Range(0.f, e.y), r.Range(-e.z, e.z)};
  }
  m_RemainTime = tank ? tank->m_FeedTime : 2.f;
}

void NewFishEntity::DoAddStart() {
  FishSwimManager* tank = FishSwimManager::Instance();
  if (!tank) return;
  m_MoveSpeed = 1.f;
  Invoke(kDropSoundDelay,
         [] { AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::fish_dropping_in_water); });
  if (FishModel* m = Model()) m->Play(1.f);
  if (tank->m_InWaterAni) {
    Node& splash = tank->m_InWaterAni(GetNode());
    splash.localPosition = glm::vec3(0.f);
    splash.localScale = glm::vec3(1.f);
    splash.SetActive(true);
    // The reference lets the delayed call skip a splash that has already gone.
    Ref<Node> gone(&splash);
    Invoke(kSplashSeconds, [gone] {
      if (gone) gone->Destroy();
    });
  }
  // Down from the surface, along the front glass, then back to its place.
  glm::vec3 p0 = tank->m_FishAddStartPos, p2 = tank->m_FishAddEndPos, p4 = tank->m_FishAddEndShowPos;
  // With the default points, p1 is (-2.5, 2, 6) and p3 is (1, 0, 3), which bows the path sideways
  // before it heads back.
  glm::vec3 p1{(p0.x + p2.x) / 2, (p0.y + p2.y) / 2, p0.z};
  glm::vec3 p3{p2.x + 1, p2.y, (p2.z + p4.z) / 2};
  // An earlier entry must stop first, or two sequences would drive the same node.
  m_AddSeq.Stop();
  m_AddSeq = tween::NewSequence();
  m_AddSeq
      .Append(tween::Path(*this, {p0, p1, p2, p3, p4}, kAddPathSeconds, tween::PathType::CatmullRom)
                  .Ease(Ease::OutCubic))
      .Join(tween::Scale(*this, 1.f, kAddScaleSeconds).Ease(Ease::OutCubic))
      .Join(tween::Rotate(*this, kAddLevelAngles, kAddTurnSeconds).Ease(Ease::Linear))
      .Insert(kAddTurnSeconds, tween::Rotate(*this, kAddAwayAngles, kAddAwaySeconds).Ease(Ease::Linear))
      .OnComplete(*this, [this] { SetState(FishState::Wandering); });
}

// The sequence's completion callback holds this object, so it must not outlive it.
void NewFishEntity::OnDestroy() { m_AddSeq.Stop(); }

void NewFishEntity::Forward(float dt, float k) {
  float base = m_OldFishConfig ? m_OldFishConfig->BaseSpeed : 2.7f;
  GetNode().localPosition += ForwardDir() * (k * base * m_MoveSpeed * dt);
}

void NewFishEntity::OnFrame(float dt) {
  switch (m_FishState) {
    case FishState::Feeding:
      FeedStep(dt);
      break;
    case FishState::Fleeing:
      FleeStep(dt);
      break;
    case FishState::Wandering:
      WanderStep(dt);
      break;
    default:
      break;
  }
  if (FishModel* m = Model()) {
    // The animation speeds up faster than the swimming: speed 2 plays at about 2.83, and slow fish
    // stay at 0.5.
    m->SetSpeed(std::clamp(std::pow(m_MoveSpeed, 1.5f), 0.5f, 5.f));
    float z = Position().z;
    // Only positive depth darkens: z 5 gives 215/255, about 0.84.
    float f = z > 0 ? (255.f - 8.f * z) / 255.f : 1.f;
    m->SetTint({f, f, f, 1.f});
  }
  KeepDepthScale();
}

void NewFishEntity::KeepDepthScale() {
  // With z 5 the scale is about 0.69, with z -10 about 1.01.
  GetNode().localScale = glm::vec3(GetScale(Position().z, kDepthScale));
}

void NewFishEntity::WanderStep(float dt) {
  FishSwimManager* tank = FishSwimManager::Instance();
  if (!tank) return;
  TurnToward(m_TargetPosition - Position(), tank->m_TurnValue);
  bool ease = tank->IsEase(m_FishInfoId);
  // A way that another fish's new way has since crossed is given up for
  // a new target, drawn by the same rule.
  m_RoomCheck -= dt;
  // The room test runs only when its timer is due, about twice a second, rather than each frame.
  bool blocked =
      m_RoomCheck <= 0 && !tank->HasRoom(*this, m_TargetPosition, m_WanderRemainTime, m_RemainTime);
  if (m_RoomCheck <= 0) m_RoomCheck = kRoomCheckSeconds;
  if (m_RemainTime < 0) {
    SetNewPos(ease, false);
  } else if (blocked) {
    // A way given up keeps m_Enter, so a fish still entering does not drop to the ease speed;
    // arriving or running out of time clears it.
    SetNewPos(ease, m_Enter);
  } else {
    m_RemainTime -= dt;
    if (glm::distance(Position(), m_TargetPosition) < kReachDistance) SetNewPos(ease, false);
  }
  if (!ease || m_Enter) {
    // Distance left over the whole budget: 4 units and 8 seconds ask for 0.5. The clamp needs the
    // fish's maximum to be no lower than m_FishMinSpeed.
    float wanted =
        std::clamp(glm::distance(m_TargetPosition, Position()) / std::max(m_WanderRemainTime, 1e-3f),
                   tank->m_FishMinSpeed, tank->GetFishMaxSpeed(m_FishInfoId));
    m_MoveSpeed = Toward(m_MoveSpeed, wanted, m_OldFishConfig ? m_OldFishConfig->SpeedDelta : 0.4f);
  } else {
    m_MoveSpeed = tank->m_EaseSpeed;
  }
  Forward(dt);
}

void NewFishEntity::FleeStep(float dt) {
  float turn = m_OldFishConfig ? m_OldFishConfig->TurnSpeed : 1.5f;
  TurnToward(Position() - m_TargetPosition, turn * dt * m_MoveSpeed);
  FishSwimManager* tank = FishSwimManager::Instance();
  float fleeTime = tank ? tank->m_FleeTime : 1.f;
  // The closer the threat, the faster the flight: with a flee time of 1, distance 0.5 asks for 2,
  // and distance 4 is raised to 0.5.
  float wanted = std::clamp(fleeTime / std::max(glm::distance(Position(), m_TargetPosition), 1e-3f),
                            kFleeSpeedClamp.x, kFleeSpeedClamp.y);
  m_MoveSpeed = Toward(m_MoveSpeed, wanted, m_OldFishConfig ? m_OldFishConfig->SpeedDelta : 0.4f);
  m_RemainTime -= dt;
  // The countdown is negative here, so the next WanderStep draws a new target in place of the flee
  // point.
  if (m_RemainTime < 0) m_FishState = FishState::Wandering;
  Forward(dt);
}

void NewFishEntity::FeedStep(float dt) {
  glm::vec3 to = m_FeedingPos - Position();
  // A zero vector cannot be normalized, so a fish on the spot keeps its rotation.
  if (glm::length(to) > 1e-4f) {
    glm::quat want = glm::quatLookAtLH(glm::normalize(to), glm::vec3(0, 1, 0));
    GetNode().localRotation = glm::slerp(GetNode().localRotation, want, std::min(dt * kFeedTurnRate, 1.f));
  }
  m_MoveSpeed = Random::Shared().Range(kFeedSpeed.x, kFeedSpeed.y);
  bool near = glm::distance(Position(), m_FeedingPos) < 1.f;
  m_RemainTime -= dt;
  if (m_RemainTime < 0) {
    m_RemainTime = 0;
    m_FishState = FishState::Wandering;
  }
  // Beyond one unit from the food the fish swims at double pace.
  Forward(dt, near ? 1.f : 2.f);
}
