#include "aquarium/tank/new_fish_entity.h"

#include <algorithm>
#include <cmath>

#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace {
constexpr float kReachDistance = 0.2f;
constexpr float kDepthScale = 0.8f;
constexpr float kFeedTurnRate = 4.f * 1.5f;
constexpr float kFleeSpeed = 2.f;
constexpr glm::vec2 kFeedSpeed{2.f, 3.5f};
constexpr glm::vec2 kFleeSpeedClamp{0.5f, 5.f};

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

void NewFishEntity::InitFish(const NewFishConfig* fishConfig, const FishConfig* oldFishConfig,
                             int fishInfoId) {
  m_FishConfig = fishConfig, m_OldFishConfig = oldFishConfig, m_FishInfoId = fishInfoId;
  if (FishModel* m = Model()) m->Play(m_MoveSpeed);
}

glm::vec3 NewFishEntity::ForwardDir() const { return GetNode().localRotation * glm::vec3(0, 0, 1); }

void NewFishEntity::TurnToward(glm::vec3 dir, float maxRadians) {
  if (glm::length(dir) < 1e-6f) return;
  glm::vec3 from = ForwardDir(), to = glm::normalize(dir);
  float angle = std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f));
  if (angle < 1e-5f) return;
  glm::vec3 axis = glm::cross(from, to);
  if (glm::length(axis) < 1e-6f) axis = glm::vec3(0, 1, 0);
  glm::quat turn = glm::angleAxis(std::min(angle, maxRadians), glm::normalize(axis));
  glm::vec3 f = turn * from;
  // Face the new direction with the back kept up, so a fish never swims on its side.
  GetNode().localRotation = glm::quatLookAtLH(f, glm::vec3(0, 1, 0));
}

void NewFishEntity::SetNewPos(bool isEase, bool setEnter) {
  FishSwimManager* tank = FishSwimManager::Instance();
  if (!tank) return;
  m_TargetPosition = tank->GetRandomPos(this, m_FishInfoId, 1.f);
  m_Enter = setEnter;
  glm::vec2 range = isEase ? tank->m_EaseChangeTargetTime : tank->m_ChangeTargetTime;
  m_RemainTime = m_WanderRemainTime = Random::Shared().Range(range.x, range.y);
}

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
  if (m_FishState != FishState::Feeding) {
    m_FishState = FishState::Feeding;
    Random& r = Random::Shared();
    m_FeedingPos = {r.Range(-e.x, e.x), r.Range(0.f, e.y), r.Range(-e.z, e.z)};
  }
  m_RemainTime = tank ? tank->m_FeedTime : 2.f;
}

void NewFishEntity::DoAddStart() {
  // Nothing in the game adds a fish after the start; the entry path stays
  // with the tank's plain state so such a fish simply starts wandering.
  m_MoveSpeed = 1.f;
  if (FishModel* m = Model()) m->SetSpeed(1.f);
  m_FishState = FishState::Wandering;
}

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
    m->SetSpeed(std::clamp(std::pow(m_MoveSpeed, 1.5f), 0.5f, 5.f));
    float z = Position().z;
    float f = z > 0 ? (255.f - 8.f * z) / 255.f : 1.f;
    m->SetTint({f, f, f, 1.f});
  }
  GetNode().localScale = glm::vec3(GetScale(Position().z, kDepthScale));
}

void NewFishEntity::WanderStep(float dt) {
  FishSwimManager* tank = FishSwimManager::Instance();
  if (!tank) return;
  glm::vec3 toTarget = m_TargetPosition - Position();
  glm::vec3 pull = glm::length(toTarget) > 1e-6f ? glm::normalize(toTarget) : glm::vec3(0.f);
  glm::vec3 crowd = tank->Crowding(*this);
  // Only the push's up and down bends the heading; a push from ahead would turn the fish about.
  TurnToward(pull + glm::vec3(0.f, crowd.y, 0.f), tank->m_TurnValue);
  bool ease = tank->IsEase(m_FishInfoId);
  if (m_RemainTime < 0) {
    SetNewPos(ease, false);
  } else {
    m_RemainTime -= dt;
    if (glm::distance(Position(), m_TargetPosition) < kReachDistance) SetNewPos(ease, false);
  }
  if (!ease || m_Enter) {
    float wanted =
        std::clamp(glm::distance(m_TargetPosition, Position()) / std::max(m_WanderRemainTime, 1e-3f),
                   tank->m_FishMinSpeed, tank->GetFishMaxSpeed(m_FishInfoId));
    m_MoveSpeed = Toward(m_MoveSpeed, wanted, m_OldFishConfig ? m_OldFishConfig->SpeedDelta : 0.4f);
  } else {
    m_MoveSpeed = tank->m_EaseSpeed;
  }
  Forward(dt);
  tank->GiveWay(*this, crowd, dt);
}

void NewFishEntity::FleeStep(float dt) {
  float turn = m_OldFishConfig ? m_OldFishConfig->TurnSpeed : 1.5f;
  TurnToward(Position() - m_TargetPosition, turn * dt * m_MoveSpeed);
  FishSwimManager* tank = FishSwimManager::Instance();
  float fleeTime = tank ? tank->m_FleeTime : 1.f;
  float wanted = std::clamp(fleeTime / std::max(glm::distance(Position(), m_TargetPosition), 1e-3f),
                            kFleeSpeedClamp.x, kFleeSpeedClamp.y);
  m_MoveSpeed = Toward(m_MoveSpeed, wanted, m_OldFishConfig ? m_OldFishConfig->SpeedDelta : 0.4f);
  m_RemainTime -= dt;
  if (m_RemainTime < 0) m_FishState = FishState::Wandering;
  Forward(dt);
}

void NewFishEntity::FeedStep(float dt) {
  glm::vec3 to = m_FeedingPos - Position();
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
  Forward(dt, near ? 1.f : 2.f);
  // Round the food the fish jostle for room rather than swim through each other.
  if (FishSwimManager* tank = FishSwimManager::Instance()) tank->GiveWay(*this, tank->Crowding(*this), dt);
}
