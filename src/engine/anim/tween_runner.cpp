// Playing tweens: moving one to a point in time, and the runner that owns
// the top-level ones and ticks them after the frame's components.
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/tween_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace tween::detail {
namespace {

bool Alive(const TweenData& d) { return !d.target || d.target->alive; }

// Runs when the tween first plays, not when it is made, so `from` picks up what earlier steps left
// behind. A relative `to` turns absolute here: from 2 with a relative 3 ends at 5, and clearing
// the flag keeps it from being added twice.
bool Start(TweenData& d) {
  d.started = true;
  if (d.isSequence) return true;
  if (!Alive(d)) return false;
  if (!d.hasFrom) d.from = d.get();
  if (d.relative) d.to += d.from, d.relative = false;
  return true;
}

bool Apply(TweenData& d, float eased) {
  if (!Alive(d)) return false;
  d.set(d.shape ? d.shape(d.from, d.to, eased) : d.from + (d.to - d.from) * eased);
  return true;
}

// Puts every started child back to its start, last first.
void Rewind(TweenData& d) {
  // The order matters when two children drive the same value: the earliest one's `from` is written
  // last and stands. A child that has not started has no captured start to go back to.
  for (size_t i = d.items.size(); i-- > 0;) {
    SequenceItem& it = d.items[i];
    it.done = false;
    if (!it.tween || !it.tween->started) continue;
    if (it.tween->isSequence)
      Rewind(*it.tween);
    else
      Apply(*it.tween, 0.f);
  }
  d.lastTime = 0.f;
}

bool RunItems(TweenData& d, float seqTime, bool forward, bool callbacks) {
  // At the timeline's end every step counts as reached, whatever rounding says.
  bool atEnd = forward && seqTime >= d.duration;
  for (size_t i = 0; i < d.items.size(); ++i) {
    SequenceItem& it = d.items[i];
    if (!it.tween) {
      if (it.done || (seqTime < it.at && !atEnd) || !forward) continue;
      it.done = true;
      if (!callbacks) continue;
      Callback<> call = it.call;  // the call may add to this sequence
      call();
      if (d.finished) return true;
      continue;
    }
    // The copy keeps the child alive, and `done` is set below by index, because a callback inside
    // Goto may grow `items` and leave `it` dangling.
    std::shared_ptr<TweenData> child = it.tween;
    float end = child->Total();
    // Float rounding can leave `local` a hair under the child's end, which would hold back its
    // completion, so at the timeline's end it is raised to at least `end`.
    float local = atEnd ? std::max(seqTime - it.at, end) : seqTime - it.at;
    if (local < 0.f || (it.done && local >= end)) continue;
    if (!Goto(*child, std::min(local, end), callbacks)) return false;
    if (local < end) continue;
    d.items[i].done = true;
    if (callbacks) child->onComplete();
    if (d.finished) return true;
  }
  return true;
}

bool GotoSequence(TweenData& d, float seqTime, int loop, bool backwards, bool callbacks) {
  if (loop != d.lastLoop) {
    // Finish the loop that ended before starting over.
    bool wasBackwards = d.loopType == LoopType::Yoyo && d.lastLoop % 2 == 1;
    if (!RunItems(d, wasBackwards ? 0.f : d.duration, !wasBackwards, callbacks)) return false;
    if (d.finished) return true;
    d.lastLoop = loop;
    // Restart puts the values back. Otherwise they stay, and callbacks are marked done for a
    // backward pass, since they fire only going forward.
    if (d.loopType == LoopType::Restart)
      Rewind(d);
    else
      for (SequenceItem& it : d.items) it.done = it.tween ? false : backwards;
  }
  d.lastTime = seqTime;
  return RunItems(d, seqTime, !backwards, callbacks);
}

}  // namespace

// With delay 1, duration 2 and 3 loops, time 6 gives t 5, loop 2 and frac 0.5; time 7 gives loop
// 3, held at 2 with frac 1. A Yoyo of 2 loops ends in loop 1, backwards, so frac 1 turns into 0.
bool Goto(TweenData& d, float time, bool callbacks) {
  // No start value is captured during the delay. Once started, an earlier time is clamped to the
  // start instead of returning here.
  if (time < d.delay && !d.started) return true;
  if (!d.started && !Start(d)) return false;
  float t = std::max(0.f, time - d.delay);
  int loop = 0;
  float frac = 1.f;
  if (d.duration > 0.f) {
    loop = static_cast<int>(std::floor(t / d.duration));
    if (!d.Infinite() && loop >= d.loops) {
      loop = d.loops - 1;
    } else {
      frac = (t - static_cast<float>(loop) * d.duration) / d.duration;
    }
  } else if (!d.Infinite()) {
    loop = d.loops - 1;
  }
  bool backwards = d.loopType == LoopType::Yoyo && loop % 2 == 1;
  if (backwards) frac = 1.f - frac;
  float eased = tween::Evaluate(d.ease, frac);
  if (!d.isSequence) return Apply(d, eased);
  // The ease bends the whole timeline: eased progress becomes the time at which the children are
  // played.
  return GotoSequence(d, eased * d.duration, loop, backwards, callbacks);
}

bool TargetsAlive(const TweenData& d) {
  if (!Alive(d)) return false;
  for (const SequenceItem& it : d.items)
    if (it.tween && !TargetsAlive(*it.tween)) return false;
  return true;
}

bool TargetsNode(const TweenData& d, const Node& node) {
  if (d.node == &node) return true;
  for (const SequenceItem& it : d.items)
    if (it.tween && TargetsNode(*it.tween, node)) return true;
  return false;
}

Runner& Runner::Get() {
  static Runner runner;
  runner.Hook();
  return runner;
}

void Runner::Hook() {
  // Each scene instance ticks its own tweens; a new one starts afresh.
  Node& token = Scene::Get().PersistentRoot();
  if (m_SceneToken && m_SceneToken.Raw() == &token) return;
  m_Active.clear();
  m_SceneToken = Ref<Node>(token);
  // Without this, the first unscaled step in a new scene would include the time since the old
  // scene's last tick.
  m_LastReal = Clock::Get().RealTime();
  Scene::Get().onFrameLate.AddUnowned([this](float dt) { Tick(dt); });
}

void Runner::Add(std::shared_ptr<TweenData> d) { m_Active.push_back(std::move(d)); }

// Only marks the entry, since erasing here could shift m_Active under a running Tick or KillIf.
// Tick sweeps it out at its end.
void Runner::Remove(const TweenData& d) { const_cast<TweenData&>(d).nested = true; }

void Runner::Tick(float dt) {
  double now = Clock::Get().RealTime();
  auto realDt = static_cast<float>(now - m_LastReal);
  m_LastReal = now;
  // Tweens made during the tick wait for the next one.
  size_t count = m_Active.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenData> d = m_Active[i];
    if (d->finished || d->nested) continue;
    if (!Alive(*d)) {
      d->finished = true;
      continue;
    }
    if (d->paused) continue;
    d->elapsed += d->unscaled ? realDt : dt;
    bool ok = false;
    try {
      ok = Goto(*d, d->elapsed, true);
    } catch (const std::exception& e) {
      logging::CountException("tween", &e);
    } catch (...) {
      logging::CountException("tween", nullptr);
    }
    // A dead child target or an exception ends the tween without onComplete.
    if (!ok) d->finished = true;
    if (d->finished) continue;
    if (d->onUpdate) d->onUpdate();
    if (d->elapsed < d->Total() || d->finished) continue;
    // Set before the callback, so that a Finish from inside onComplete returns at once.
    d->finished = true;
    d->onComplete();
  }
  std::erase_if(m_Active, [](const std::shared_ptr<TweenData>& d) { return d->finished || d->nested; });
}

// Without `complete` the tween stops where it is and onComplete stays silent. With it, the jump to
// the end turns callbacks off, so a sequence's inner ones are skipped and the tween's own
// onComplete still fires.
void Runner::Finish(TweenData& d, bool complete) {
  if (d.finished || d.nested) return;
  if (!complete) {
    d.finished = true;
    return;
  }
  float end = d.Total();
  if (d.Infinite()) {
    // The end of the loop under way.
    float loops = d.duration > 0.f ? std::floor(std::max(0.f, d.elapsed - d.delay) / d.duration) + 1.f : 1.f;
    // Elapsed 6 with delay 1 and duration 2 is 2.5 loops in, so loops becomes 3.
    d.loops = static_cast<int>(loops);
    end = d.Total();
  }
  try {
    Goto(d, end, false);
  } catch (const std::exception& e) {
    logging::CountException("tween", &e);
  }
  d.finished = true;
  d.onComplete();
}

int Runner::KillIf(const std::function<bool(const TweenData&)>& pred, bool complete) {
  int killed = 0;
  // The size is read anew each round, so tweens added by an onComplete are tested as well.
  for (size_t i = 0; i < m_Active.size(); ++i) {
    std::shared_ptr<TweenData> d = m_Active[i];
    if (d->finished || d->nested || !pred(*d)) continue;
    Finish(*d, complete);
    ++killed;
  }
  return killed;
}

void Runner::SetCapacity(int tweens, int sequences) {
  m_TweenCapacity = std::max(0, tweens);
  m_SequenceCapacity = std::max(0, sequences);
  m_Active.reserve(static_cast<size_t>(m_TweenCapacity + m_SequenceCapacity));
}

int Runner::LiveCount() const {
  int n = 0;
  // Entries that have ended but are not yet swept out by Tick are left out; paused ones count.
  for (const auto& d : m_Active) n += !d->finished && !d->nested;
  return n;
}

}  // namespace tween::detail
