#pragma once
// A small sample state machine: a machine component runs its current
// state's logic each frame and its physics at the frame's end, and labels
// the state on the debug overlay. MovementSM moves a 2D body sideways by
// the "Horizontal" axis. Nothing in the game places one.
#include <memory>
#include <string>

#include "aquarium/prototypes/proto_parts.h"
#include "engine/scene/component.h"

class StateMachine;

class BaseState {
 public:
  BaseState(std::string name, StateMachine& machine) : name(std::move(name)), stateMachine(&machine) {}
  virtual ~BaseState() = default;
  virtual void Enter() {}
  virtual void UpdateLogic() {}
  virtual void UpdatePhysics() {}
  virtual void Exit() {}

  std::string name;
  StateMachine* stateMachine;
};

class StateMachine : public Component {
 public:
  BaseState* currentState = nullptr;

  void ChangeState(BaseState* newState);
  void OnEnable() override;
  void OnFrame(float) override;
  // The overlay's label for the current state.
  std::string DebugLabel() const;

 protected:
  virtual BaseState* GetInitialState() { return nullptr; }

 private:
  Routine FrameEnds();
  bool m_Started = false;
};

class MovementSM;

class Idle : public BaseState {
 public:
  explicit Idle(MovementSM& sm);
  void Enter() override { _horizontalInput = 0.f; }
  void UpdateLogic() override;

  MovementSM* _sm;
  float _horizontalInput = 0.f;
};

class Moving : public BaseState {
 public:
  explicit Moving(MovementSM& sm);
  void Enter() override { _horizontalInput = 0.f; }
  void UpdateLogic() override;
  void UpdatePhysics() override;

  MovementSM* _sm;
  float _horizontalInput = 0.f;
};

class MovementSM : public StateMachine {
 public:
  MovementSM();
  std::unique_ptr<Idle> idleState;
  std::unique_ptr<Moving> movingState;
  Ref<Body2D> rigidbody;
  float speed = 4.f;

 protected:
  BaseState* GetInitialState() override { return idleState.get(); }
};
