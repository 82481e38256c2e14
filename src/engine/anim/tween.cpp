// Tween handles, sequences and the kill calls.
#include "engine/anim/tween.h"

#include "engine/anim/tween_data.h"
#include "engine/core/log.h"

namespace tween {

using detail::Runner;
using detail::TweenData;

// A paused tween still counts as active; only a default handle or a finished tween does not.
bool Tween::IsActive() const { return m_Data && !m_Data->finished; }
bool Tween::IsPlaying() const { return IsActive() && !m_Data->paused; }

Tween& Tween::From(float v) { return From(glm::vec4(v)); }
Tween& Tween::From(glm::vec2 v) { return From(glm::vec4(v, 0.f, 0.f)); }
Tween& Tween::From(glm::vec3 v) { return From(glm::vec4(v, 0.f)); }
Tween& Tween::From(glm::vec4 v) {
  // A sequence has no start value of its own, so it is left unchanged.
  if (!m_Data || m_Data->isSequence) return *this;
  m_Data->from = v;
  m_Data->hasFrom = true;
  // Shown at once, so nothing flashes at the old value before the first tick.
  if (m_Data->target && m_Data->target->alive && !m_Data->shape) m_Data->set(v);
  return *this;
}

Tween& Tween::Ease(::Ease e) {
  if (m_Data) m_Data->ease = e;
  return *this;
}
Tween& Tween::Delay(float seconds) {
  if (m_Data) m_Data->delay = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::Loops(int count, LoopType type) {
  if (!m_Data) return *this;
  // Every negative count is stored as -1, the endless form that Infinite() detects, and 0 becomes
  // 1, so a tween plays at least one loop.
  m_Data->loops = count < 0 ? -1 : std::max(1, count);
  m_Data->loopType = type;
  return *this;
}
Tween& Tween::Unscaled(bool unscaled) {
  if (m_Data) m_Data->unscaled = unscaled;
  return *this;
}
Tween& Tween::Relative(bool relative) {
  // Ignored once the tween has started.
  if (m_Data && !m_Data->started) m_Data->relative = relative;
  return *this;
}
Tween& Tween::Id(std::string id) {
  if (m_Data) m_Data->id = std::move(id);
  return *this;
}
Tween& Tween::OnComplete(const Tracked& owner, std::function<void()> fn) {
  // There is one completion slot, shared by both overloads, so a second call replaces the earlier
  // callback instead of adding to it.
  if (m_Data) m_Data->onComplete = Callback<>(owner, std::move(fn));
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (m_Data) m_Data->onComplete = Callback<>(std::move(fn));
  return *this;
}
Tween& Tween::OnUpdate(const Tracked& owner, std::function<void()> fn) {
  if (m_Data) m_Data->onUpdate = Callback<>(owner, std::move(fn));
  return *this;
}
Tween& Tween::Pause() {
  if (m_Data) m_Data->paused = true;
  return *this;
}
Tween& Tween::Play() {
  if (m_Data) m_Data->paused = false;
  return *this;
}

void Tween::Stop(bool complete) {
  if (m_Data) Runner::Get().Finish(*m_Data, complete);
}

float Tween::Duration() const { return m_Data ? m_Data->duration : 0.f; }
float Tween::Elapsed() const { return m_Data ? m_Data->elapsed : 0.f; }

// --- sequences ---

Sequence NewSequence() {
  auto d = std::make_shared<TweenData>();
  d->isSequence = true;
  d->ease = ::Ease::Linear;
  Runner::Get().Add(d);
  return Sequence(std::move(d));
}

Sequence& Sequence::Insert(float at, Tween t) {
  const auto& child = t.Data();
  if (!m_Data || !child || child == m_Data || child->nested) return *this;
  // Must come before Total() is read below: an endless child reports infinity, which would make
  // the sequence's own duration infinite too.
  if (child->Infinite()) {
    logging::Warn("a tween looping forever plays once inside a sequence");
    child->loops = 1;
  }
  Runner::Get().Remove(*child);
  // The child is live again as part of the sequence, so handles to it must report it as active.
  child->finished = false;
  at = std::max(0.f, at);
  m_Data->items.push_back({at, child, {}, false});
  m_Data->lastInsert = at;
  // The timeline grows only if the child ends later than everything so far. With a duration of
  // 0.5, a child of 0.4 seconds inserted at 0.3 extends it to 0.7, while one inserted at 0.1
  // leaves it at 0.5. Total() counts the child's delay and all its loops.
  m_Data->duration = std::max(m_Data->duration, at + child->Total());
  return *this;
}

// Starts at the current end, so appending tweens of 0.13 and 0.12 seconds places them at 0 and
// 0.13 and gives a duration of 0.25.
Sequence& Sequence::Append(Tween t) { return m_Data ? Insert(m_Data->duration, std::move(t)) : *this; }
Sequence& Sequence::Join(Tween t) { return m_Data ? Insert(m_Data->lastInsert, std::move(t)) : *this; }

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the end moves. A Join after the interval still starts with the last inserted tween, while
  // an Append starts after the gap.
  if (m_Data) m_Data->duration += std::max(0.f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!m_Data) return *this;
  seconds = std::max(0.f, seconds);
  // Callbacks shift along with tweens, and lastInsert moves by the same amount below so that a
  // later Join still lines up with the same tween.
  for (auto& it : m_Data->items) it.at += seconds;
  m_Data->duration += seconds;
  m_Data->lastInsert += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(const Tracked& owner, std::function<void()> fn) {
  return m_Data ? InsertCallback(m_Data->duration, owner, std::move(fn)) : *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  // Placed exactly at the current end, it takes no time and leaves lastInsert alone, so a
  // following Join pairs with the last tween rather than with the callback.
  if (m_Data) m_Data->items.push_back({m_Data->duration, nullptr, Callback<>(std::move(fn)), false});
  return *this;
}

Sequence& Sequence::InsertCallback(float at, const Tracked& owner, std::function<void()> fn) {
  if (!m_Data) return *this;
  at = std::max(0.f, at);
  m_Data->items.push_back({at, nullptr, Callback<>(owner, std::move(fn)), false});
  // A callback beyond the end stretches the timeline so that playback reaches it.
  m_Data->duration = std::max(m_Data->duration, at);
  return *this;
}

// --- control ---

int Kill(const Node& target, bool complete) {
  return Runner::Get().KillIf([&](const TweenData& d) { return detail::TargetsNode(d, target); }, complete);
}

int Kill(std::string_view id, bool complete) {
  return Runner::Get().KillIf([&](const TweenData& d) { return d.id == id; }, complete);
}

void KillAll() {
  Runner::Get().KillIf([](const TweenData&) { return true; }, false);
}

int LiveCount() { return Runner::Get().LiveCount(); }

void SetCapacity(int tweens, int sequences) { Runner::Get().SetCapacity(tweens, sequences); }

Capacity GetCapacity() {
  auto [tweens, sequences] = Runner::Get().Capacity();
  return {tweens, sequences};
}

}  // namespace tween
