#pragma once
// The turtle actor in the tank. Its clips move it: "state" 1 swims in and
// hovers, 2 swims away. The actor keeps its state and the timing of entry
// (2.3 s, then the offer shows) and exit (2 s). Owned by the tank.
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class TurtleEntity : public Component {
 public:
  enum class State { None = 0, EnterAniming = 1, Ready = 2, QuitAniming = 3 };
  static constexpr float kEnterSeconds = 2.3f;
  static constexpr float kQuitSeconds = 2.f;

  void DoEnter();
  void DoQuit(std::function<void()> onDone);
  bool CanClick() const { return m_State == State::Ready; }
  State GetState() const { return m_State; }
  // The animator parameter "state" that picks the clip.
  int AnimatorState() const { return m_AnimState; }
  float Radius() const;

  void OnFrame(float dt) override;
  void OnDestroy() override;

 private:
  void SetState(State s) { m_State = s; }
  State m_State = State::None;
  int m_AnimState = 0;
  float m_ClipTime = 0.f;
};
