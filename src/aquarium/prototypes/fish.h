#pragma once
// An early free-swimming tank fish, not the live tank's: it swims between
// random points of a box in its parent's space, dodges what lies ahead and
// darts when tapped near the glass. Fish1 adds the depth shading. The
// spawner FishMgr makes them; nothing in the game places one.
#include "aquarium/prototypes/proto_parts.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

class Fish : public Component {
 public:
  glm::vec2 xs{-220.f, 220.f};
  glm::vec2 ys{-80.f, 20.f};
  glm::vec2 zs{110.f, 150.f};
  Ref<ProtoAnimator> animator;
  float enterTime = 0.f;
  glm::vec3 dir{0.f};
  Ref<ProtoAnimator> meshRenderer;
  float ChenckDistance = 0.f;
  bool isInit = false;
  bool isclickme = false;

  void Init();
  void StopSwim();
  float GetValue() const;
  // The collider's press and release.
  void OnPointerPressed();
  void OnPointerReleased() { isclickme = false; }

  void OnFrame(float dt) override;

 protected:
  virtual void OnInit() = 0;
  virtual void Swim();
  virtual void SwimmTo(glm::vec3 target, std::function<void()> done);
  virtual glm::vec3 RandomPos();
  virtual bool CheckVector(glm::vec3 local);
  virtual void OnUpdata() {}
  virtual void Dodge();

 private:
  void CheckEnter();
  void ClickFish();
  static bool IsTouchedUI() { return Touches::Now().overUI; }
  void TurnTo(glm::quat to, float seconds, tween::Sequence& seq);
  glm::vec3 Forward() const;
};

class Fish1 : public Fish {
 public:
  void UpdataShadow();

 protected:
  void OnInit() override;
  void Dodge() override { Fish::Dodge(); }
};
