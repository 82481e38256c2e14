#pragma once
// One swimming fish of the tank: wanders between targets drawn by the tank,
// flees from a tap and swims to the food, and keeps its depth look (darker
// and smaller further back). Added by the tank to each fish model.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "aquarium/core/new_fish_config.h"
#include "aquarium/tank/fish_config.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

class FishModel;

class NewFishEntity : public Component {
 public:
  enum class FishState { None = 0, Wandering = 1, Fleeing = 2, AddStart = 3, Feeding = 4, Stop = 5 };
  static constexpr float m_EnterAniTime = 0.8f;

  void InitFish(const NewFishConfig* fishConfig, const FishConfig* oldFishConfig, int fishInfoId);
  void SetState(FishState state) {
    if (m_FishState != state) m_FishState = state;
  }
  FishState State() const { return m_FishState; }
  void SetNewPos(bool isEase, bool setEnter);
  void SetFleeState(glm::vec3 fleePos);
  void SetFeedState();
  void DoAddStart();
  static float GetScale(float posZ, float scale) { return ((0 - posZ) / 15.f * 0.4f + 1.f) * scale; }
  int GetFishInfoId() const { return m_FishInfoId; }
  glm::vec3 Position() const;
  // The depth look's scale for where the fish is now (kept every frame).
  void KeepDepthScale();
  float Radius() const;
  // Half the body's length and height, at the fish's scale now.
  glm::vec2 HalfSize() const;

  void OnFrame(float dt) override;
  void OnDestroy() override;

  const FishConfig* m_OldFishConfig = nullptr;
  const NewFishConfig* m_FishConfig = nullptr;
  int m_FishInfoId = 0;
  float m_MoveSpeed = 0.2f;
  FishState m_FishState = FishState::None;
  glm::vec3 m_TargetPosition{0.f};
  float m_RemainTime = 0.f;
  bool m_Enter = false;
  float m_WanderRemainTime = 0.f;
  glm::vec3 m_FeedingPos{0.f};

 private:
  tween::Sequence m_AddSeq;
  float m_RoomCheck = 0.f;  // seconds to the next look along the way
  void WanderStep(float dt);
  void FleeStep(float dt);
  void FeedStep(float dt);
  void Forward(float dt, float k = 1.f);
  void TurnToward(glm::vec3 dir, float maxRadians);
  glm::vec3 ForwardDir() const;
  FishModel* Model() const;
};
