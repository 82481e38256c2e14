/*
 * Runs routines and delayed calls for components. Start runs a routine up to its first wait, Arm
 * turns that wait into a due time or tick, and Ready tests it. Tick fires the delayed calls that
 * are due and then resumes ready routines, while TickEndOfFrame serves only the end-of-frame
 * waits, using the times the last Tick stored. Stopping and cancelling just set a flag; both ticks
 * sweep out flagged and finished routines at their end.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

RoutineState::~RoutineState() {
  // The final suspend keeps a finished frame in existence, so it is destroyed here and only here,
  // along with the routine's locals.
  if (handle) handle.destroy();
}

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  // Nothing is resumed from here: a routine waiting for this one finds the flag when Ready next
  // tests it.
  h.promise().state->done = true;
}

void Routine::promise_type::unhandled_exception() {
  // An exception ends the routine like a return, so a waiting parent goes on. Rethrowing only
  // serves to tell a std::exception from anything else.
  state->done = true;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    logging::CountException("routine", &e);
  } catch (...) {
    logging::CountException("routine", nullptr);
  }
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine r) {
  Wait w{Wait::Kind::Routine};
  w.inner = r.State();
  return {state, std::move(w)};
}

void RoutineHandle::Stop() {
  if (auto s = m_State.lock()) s->cancelled = true;
}

namespace {
// Each routine resumes at most once per tick; a wait armed during a tick is
// first tested on the next one.
int64_t g_Tick = 0;
}  // namespace

void Scheduler::Arm(RoutineState& s, double gameTime, double realTime) {
  // A tick number for NextFrame, a time for the two timed kinds: armed in tick 7, NextFrame is
  // ready from tick 8; Seconds(0.2f) armed at game time 10 is due at about 10.2.
  s.resumeAt = static_cast<double>(g_Tick);
  if (s.wait.kind == Wait::Kind::Seconds) s.resumeAt = gameTime + s.wait.seconds;
  if (s.wait.kind == Wait::Kind::RealSeconds) s.resumeAt = realTime + s.wait.seconds;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  // The frame is owned by its state, and `s` may name an entry of the running
  // list, which the resume can grow: hold the state for the resume's length.
  const std::shared_ptr<RoutineState> keep = s;  // NOLINT(performance-unnecessary-copy-initialization)
  s->handle.resume();
  if (s->done) return;
  if (s->wait.kind == Wait::Kind::Routine && s->wait.inner) {
    // The inner routine's first step runs at once, inside this resume.
    auto inner = s->wait.inner;
    // A nested routine never passes through Start, so it takes its liveness from the parent here.
    // Its entry has no component, which is how Tick recognises it.
    inner->owner = s->owner;
    if (!inner->done) {
      inner->handle.resume();
      if (!inner->done) {
        Arm(*inner, m_GameTime, m_RealTime);
        m_Routines.push_back({inner, nullptr});
        inner->parent = s;
      }
    }
  }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto& s = routine.State();
  if (!s || !s->handle) return {};
  s->owner = owner.Liveness();
  Resume(s);
  if (s->done) return RoutineHandle(s);
  Arm(*s, m_GameTime, m_RealTime);
  m_Routines.push_back({s, &owner});
  return RoutineHandle(s);
}

void Scheduler::Invoke(Component& owner, float seconds, std::function<void()> fn, const void* key) {
  m_Invokes.push_back({owner.Liveness(), &owner, m_GameTime + seconds, true, std::move(fn), key});
  m_Invokes.back().nextFrame = static_cast<double>(g_Tick) >= 0;
}

void Scheduler::CancelInvoke(const Component& owner, const void* key) {
  std::erase_if(m_Invokes, [&](const Pending& p) { return p.component == &owner && p.key == key; });
}

void Scheduler::CancelAll(const Component& owner) {
  std::erase_if(m_Invokes, [&](const Pending& p) { return p.component == &owner; });
  for (auto& r : m_Routines)
    if (r.component == &owner) r.state->cancelled = true;
  // Nested routines carry the owner's liveness; they end with their parent.
}

bool Scheduler::Ready(RoutineState& s, double gameTime, double realTime, bool endOfFrame) {
  const Wait& w = s.wait;
  if (endOfFrame) return w.kind == Wait::Kind::EndOfFrame;
  if (w.kind == Wait::Kind::EndOfFrame) return false;
  switch (w.kind) {
    case Wait::Kind::NextFrame:
      return s.resumeAt < static_cast<double>(g_Tick);
    case Wait::Kind::Seconds:
      return gameTime >= s.resumeAt;
    case Wait::Kind::RealSeconds:
      return realTime >= s.resumeAt;
    case Wait::Kind::Until: {
      bool ok = false;
      // The result starts as false, so an empty condition never becomes ready.
      logging::Guard("routine condition", [&] { ok = w.condition && w.condition(); });
      return ok;
    }
    case Wait::Kind::Routine:
      // A stopped inner routine releases its parent just as a finished one does, and so does an
      // empty Routine.
      return !w.inner || w.inner->done || w.inner->cancelled;
    default:
      return true;
  }
}

void Scheduler::Tick(double gameTime, double realTime) {
  ++g_Tick;
  m_GameTime = gameTime;
  m_RealTime = realTime;
  // Delayed calls due now, in the order they were made.
  std::vector<Pending> due;
  std::erase_if(m_Invokes, [&](Pending& p) {
    if (!p.owner->alive) return true;
    if (p.at > gameTime) return false;
    // Taken out of the list before any of them runs, since a call may add or cancel others. One
    // added with no delay waits for the next tick.
    due.push_back(std::move(p));
    return true;
  });
  for (auto& p : due) {
    // Tested again because an earlier call in this batch may have destroyed or disabled the owner.
    // A call whose component is inactive is dropped, not postponed.
    if (!p.owner->alive || !p.component->IsActiveAndEnabled()) continue;
    logging::Guard("delayed call", p.fn);
  }
  // Resuming can add to m_Routines, so the loop walks a copy. The copy also keeps each state, and
  // with it the coroutine frame, until the function returns.
  auto running = m_Routines;
  for (auto& r : running) {
    RoutineState& s = *r.state;
    if (!s.parent.expired() || r.component == nullptr) {
      if (r.component == nullptr && s.parent.expired()) s.cancelled = true;
    }
    bool ownerGone = !s.owner || !s.owner->alive || (r.component && !r.component->IsActiveAndEnabled());
    if (auto parent = s.parent.lock(); parent && (parent->cancelled || parent->done)) s.cancelled = true;
    if (ownerGone) s.cancelled = true;
    if (s.done || s.cancelled) continue;
    if (!Ready(s, gameTime, realTime, false)) continue;
    Resume(r.state);
    // The new wait counts from this tick, not from when the old one fell due: due at 10.2 but
    // resumed at 10.21, another 0.2 seconds end at 10.41.
    if (!s.done) Arm(s, gameTime, realTime);
  }
  std::erase_if(m_Routines, [](const Running& r) { return r.state->done || r.state->cancelled; });
}

void Scheduler::TickEndOfFrame() {
  // With a copy, a routine that waits for the frame's end again is not resumed twice in one pass.
  auto running = m_Routines;
  for (auto& r : running) {
    RoutineState& s = *r.state;
    if (s.done || s.cancelled || !s.owner || !s.owner->alive) continue;
    if (!Ready(s, m_GameTime, m_RealTime, true)) continue;
    Resume(r.state);
    if (!s.done) Arm(s, m_GameTime, m_RealTime);
  }
  std::erase_if(m_Routines, [](const Running& r) { return r.state->done || r.state->cancelled; });
}
