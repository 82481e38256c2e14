#pragma once
// Routines: C++20 coroutines owned by a component. They wait for game
// seconds, real seconds, the next frame, the frame's end or a condition, and
// end silently (their frame is destroyed) when their owner goes away.
//
//   Routine PanelBonus::Reveal() {
//     co_await Seconds(0.2f);
//     co_await Until([&] { return m_Ready; });
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/ref.h"

class Scheduler;

struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<struct RoutineState> inner;
};

struct RoutineState {
  std::coroutine_handle<> handle;
  std::shared_ptr<detail::Liveness> owner;
  Wait wait;
  double resumeAt = 0;
  bool done = false;
  bool cancelled = false;
  std::weak_ptr<RoutineState> parent;  // waits for this one to end
  ~RoutineState();
};

class Routine {
 public:
  struct promise_type {
    // The state owns the frame; the promise only points back at it.
    RoutineState* state = nullptr;
    Routine get_return_object() {
      auto s = std::make_shared<RoutineState>();
      s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      state = s.get();
      return Routine(std::move(s));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // co_await on a Wait or on another Routine.
    struct WaitAwaiter {
      RoutineState* state;
      Wait wait;
      bool await_ready() { return false; }
      void await_suspend(std::coroutine_handle<>) { state->wait = std::move(wait); }
      void await_resume() {}
    };
    WaitAwaiter await_transform(Wait w) { return {state, std::move(w)}; }
    WaitAwaiter await_transform(Routine r);
  };

  Routine() = default;
  explicit Routine(std::shared_ptr<RoutineState> s) : m_State(std::move(s)) {}
  const std::shared_ptr<RoutineState>& State() const { return m_State; }

 private:
  std::shared_ptr<RoutineState> m_State;
};

// A running routine, as returned by StartRoutine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : m_State(std::move(s)) {}
  bool Running() const {
    auto s = m_State.lock();
    return s && !s->done && !s->cancelled;
  }
  void Stop();

 private:
  std::weak_ptr<RoutineState> m_State;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Seconds(float s) { return {Wait::Kind::Seconds, s}; }
inline Wait RealSeconds(float s) { return {Wait::Kind::RealSeconds, s}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }
inline Wait While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}
