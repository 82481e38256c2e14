#pragma once
// Empty skeletons of a planned fish framework (a base with guarded hooks,
// the entity the followers track, a flock manager, a brain), and two
// diagnostics: FishTest logs its forward direction as an error every frame
// and FishAquariumConfig notes the device's memory and targets. Nothing in
// the game builds any of them.
#include "engine/scene/component.h"

class BaseFish : public Component {
 public:
  bool isInitSucceed = false;

  virtual void OnFrameHook() = 0;
  virtual void OnLateFrameHook() = 0;
  virtual void OnStepHook() = 0;
  virtual void Init() {}

  void SetInitSuccess() { isInitSucceed = true; }
  void OnFrame(float) override;
  void OnStart() override;

 private:
  Routine LateFrames();
};

class FishEntity : public BaseFish {
 public:
  void OnFrameHook() override {}
  void OnLateFrameHook() override {}
  void OnStepHook() override {}
};

class FishFlockManager : public BaseFish {
 public:
  void OnFrameHook() override {}
  void OnLateFrameHook() override {}
  void OnStepHook() override {}
};

class FishCerebrum {};

class FishEpencephalon : public Component {
 public:
  void OnStart() override {}
  void OnFrame(float) override {}
};

class FishBehaviourOrder : public Component {};

class FishTest : public Component {
 public:
  void OnFrame(float) override;
};

class FishAquariumConfig : public Component {
 public:
  int GraphicsMemorySize = 0;
  int RenderTargetCount = 0;
  int SystemMemorySize = 0;

  void OnCreate() override;
};
