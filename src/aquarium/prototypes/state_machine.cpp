/*
 * Runs one current state per machine. OnEnable enters the initial state, OnFrame gives the current
 * state its logic step, and the FrameEnds routine gives it its physics step at the end of the
 * frame. States switch by calling ChangeState on the machine they point back to, so the state that
 * runs physics can differ from the one whose logic ran in the same frame.
 */
#include "aquarium/prototypes/state_machine.h"

#include <cmath>
#include <limits>

namespace {
constexpr const char* kAxis = "Horizontal";

bool AwayFromZero(float v) { return std::abs(v) > std::numeric_limits<float>::min(); }
}  // namespace

void StateMachine::OnEnable() {
  // A later enable enters the initial state again but must not start a second FrameEnds loop,
  // which would run UpdatePhysics twice a frame.
  if (!m_Started) {
    m_Started = true;
    StartRoutine(FrameEnds());
  }
  currentState = GetInitialState();
  if (currentState) currentState->Enter();
}

void StateMachine::OnFrame(float) {
  if (currentState) currentState->UpdateLogic();
  DebugLabels::Frame().push_back(DebugLabel());
}

Routine StateMachine::FrameEnds() {
  for (;;) {
    co_await EndOfFrame();
    if (currentState) currentState->UpdatePhysics();
  }
}

void StateMachine::ChangeState(BaseState* newState) {
  // Exit runs while currentState is still the old state. Null is allowed and leaves the machine
  // with no state.
  if (currentState) currentState->Exit();
  currentState = newState;
  if (currentState) currentState->Enter();
}

std::string StateMachine::DebugLabel() const {
  std::string name = currentState ? currentState->name : "(no current state)";
  return "<color='black'><size=40>" + name + "</size></color>";
}

Idle::Idle(MovementSM& sm) : BaseState("Idle", sm), _sm(&sm) {}

void Idle::UpdateLogic() {
  _horizontalInput = InputAxis::Get(kAxis);
  if (AwayFromZero(_horizontalInput)) stateMachine->ChangeState(_sm->movingState.get());
}

Moving::Moving(MovementSM& sm) : BaseState("Moving", sm), _sm(&sm) {}

// As designed: the axis sends the machine back into this same state.
void Moving::UpdateLogic() {
  _horizontalInput = InputAxis::Get(kAxis);
  if (AwayFromZero(_horizontalInput)) stateMachine->ChangeState(_sm->movingState.get());
}

void Moving::UpdatePhysics() {
  if (!_sm->rigidbody) return;
  Body2D& body = *_sm->rigidbody;
  // Only x is driven; y keeps the body's own vertical speed.
  body.velocity = {_horizontalInput * _sm->speed, body.velocity.y};
}

MovementSM::MovementSM()
    : idleState(std::make_unique<Idle>(*this)), movingState(std::make_unique<Moving>(*this)) {}
