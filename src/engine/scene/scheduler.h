#pragma once
// Runs routines and delayed calls for their owning components. A wait whose
// owner is gone or inactive ends without running anything more.
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/clock.h"

#include "engine/scene/routine.h"

class Component;

class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Invoke(Component& owner, float seconds, std::function<void()> fn, const void* key);
  void CancelInvoke(const Component& owner, const void* key);
  void CancelAll(const Component& owner);

  // Called by the scene: after frame calls, and at the end of the frame.
  void Tick(double gameTime, double realTime);
  void TickEndOfFrame();

  size_t RoutineCount() const { return m_Routines.size(); }
  size_t InvokeCount() const { return m_Invokes.size(); }

 private:
  struct Pending {
    std::shared_ptr<detail::Liveness> owner;
    const Component* component;
    double at;
    bool nextFrame;
    std::function<void()> fn;
    const void* key;
  };
  struct Running {
    std::shared_ptr<RoutineState> state;
    const Component* component;
  };
  void Resume(const std::shared_ptr<RoutineState>& s);
  bool Ready(RoutineState& s, double gameTime, double realTime, bool endOfFrame);
  void Arm(RoutineState& s, double gameTime, double realTime);

  std::vector<Running> m_Routines;
  std::vector<Pending> m_Invokes;
  // The clocks run on across scenes; a new scheduler starts from their now.
  double m_GameTime = Clock::Get().GameTime(), m_RealTime = Clock::Get().RealTime();
};
