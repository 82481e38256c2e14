#pragma once
// The tank behind the home screen: one swimming model per owned fish, the
// areas, speeds and times the fish draw their targets from, taps that send
// a fish fleeing or reach the visiting turtle, the feeding swim, and the
// turtle's entry and exit. One component in the home scene's tank.
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "aquarium/tank/new_fish_entity.h"
#include "aquarium/tank/tank_camera.h"
#include "aquarium/user_fish_info_list_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class TurtleEntity;
struct Way;

class FishSwimManager : public Component {
 public:
  struct FishArea {
    glm::vec3 m_Min{0.f};
    glm::vec3 m_Max{0.f};
  };
  static constexpr float kSpawnDelay = 0.06f;
  static constexpr float kFleeAhead = 1.3f;

  // The live tank, or null when the home scene isn't up.
  static FishSwimManager* Instance();

  void InitFishEntity();
  NewFishEntity* LoadFishModel(Node& parent, const UserFishInfo& info, glm::vec3 bornPos, glm::vec3 angles);
  void AddFishData(NewFishEntity& fish, int fishInfoId);
  NewFishEntity* FindFishEntity(int id) const;
  const std::vector<Ref<NewFishEntity>>& GetFishData() const { return m_FishEntityDatas; }
  void FeedFish(const std::vector<int>& ids);
  bool IsEase(int id) const;
  glm::vec3 GetRandomPos(const NewFishEntity* fish, int id, float sizeRate);
  // Swimming to this candidate keeps the fish out of reach of every other
  // fish swimming to its target at the same time; reach is the two bodies'
  // half sizes, in the screen's plane.
  bool HasRoom(const NewFishEntity& fish, glm::vec3 candidate) const;
  // The same for a way already taken: its time budget and the seconds left.
  bool HasRoom(const NewFishEntity& fish, glm::vec3 target, float budget, float seconds) const;
  // No other fish lies within reach of this one.
  bool BornClear(const NewFishEntity& fish) const;
  static glm::vec2 Reach(const NewFishEntity& a, const NewFishEntity& b);
  static float GetAngle(glm::vec3 to, glm::vec3 from);
  float GetFishMaxSpeed(int id) const;
  void EnterTurtle();
  void QuitTurtle();
  glm::vec3 GetTurtlePos() const;
  TurtleEntity* GetTurtleEntity() const;
  void AddFish(int itemID, int fishInfoId);
  void OnClearFishTank();
  // A held press at a viewport point (0..1, y up): the ray test of a tap.
  void PressAt(glm::vec2 viewport, float aspect);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;

  glm::vec3 m_FishAddStartPos{-5, 4, 6};
  glm::vec3 m_FishAddEndPos{0, 0, 6};
  glm::vec3 m_FishAddEndShowPos{0, 0, 0};
  glm::vec3 m_FishFeedPos{1, 2, 0};
  float m_MaxAngle = 40;
  float m_MaxAngleLoopCount = 2000;
  float m_FishMinSpeed = 0.2f;
  float m_FishMaxSpeed = 1;
  float m_MaxFishSpeedRatio = 0.3f;
  float m_EaseSpeed = 0.02f;
  float m_TurnValue = 0.07f;
  float m_FleeTime = 1;
  float m_FeedTime = 2;
  glm::vec2 m_ChangeTargetTime{5, 10};
  glm::vec2 m_EaseChangeTargetTime{10, 15};
  FishArea m_FishArea{{-8, -2, -10}, {13, 8, 5}};
  FishArea m_EaseFishArea{{-4, 0, -15}, {4, 6, -1.1f}};
  float m_MaxZRrea = 4;
  bool m_ShowFishTargetLine = false;
  Ref<Node> m_FishParent;
  // The splash of a fish dropping in: builds one under the given node.
  Node& (*m_InWaterAni)(Node& parent) = nullptr;
  Ref<Node> m_TurtleObj;
  Ref<TurtleEntity> m_TurtleEntity;
  TankCamera m_Camera;

 private:
  bool TurtleInTank() const;
  Way WayOf(const NewFishEntity& fish, glm::vec3 target, float budget, float seconds) const;
  std::vector<Ref<NewFishEntity>> m_FishEntityDatas;
  std::map<int, Ref<NewFishEntity>> m_FishEntityDict;
  bool m_TurtlePressed = false;  // this press has asked the turtle already
};
